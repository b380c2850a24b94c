#include "budget.h"
#include "frame/sound/sound_manager.h"
#include "platform/audio/mixer.h"
#include "support/sandbox.h"

namespace tactics {
namespace {

BUDGETS(Sound) {
    Sandbox sandbox(Sandbox::WithSample);
    Mixer& mixer = Service<Mixer>();
    SoundFrames second(kSampleRate);
    sandbox.Lua(R"(audio = Game.CMgrAudio.Instance
        audio:Init()
        audio:AddCueSheet("ABOriginal/Sound/Sample.cues")
        audio:PlayEffect("tap", 1, 0, false))");
    // The decoders' libraries bind their functions as they are first called: once in the
    // program's life, and not the voices' first second.
    mixer.Pull(second);
    sandbox.Lua(R"(audio:PlayBGM("menu", 1, 0, true)
        for i = 1, 4 do audio:PlayEffect("shot", 1, 0, true, 0, 0, "lane" .. i) end
        for i = 1, 11 do audio:PlayFightLap("explosion", 1, 0, true) end)");
    const auto share = [&](int runs) {
        return 100 * CpuSeconds([&] { mixer.Pull(second); }, runs);
    };
    // The first second opens the decoders and fills the decoded-sound cache, which the
    // replaying voices take from later: it counts as it comes.
    AtMost("16 voices, decoded and mixed, in their first second", share(1), 2, "% of real time");
    AtMost("16 voices, decoded and mixed", share(7), 2, "% of real time");
    CMgrAudio::SetSpeed(2);
    AtMost("the same with 11 of them stretched", share(7), 2, "% of real time");
    // Runs the rings dry, too.
    AtMost("allocations in the callback", CountAllocations([&] { mixer.Mix(second); }), 0, "");
    // Under the simulated clock only Pull decodes, so the rings stay dry: a callback that waited
    // for decoding would never return in time.
    constexpr int kPeriod = 1024;
    SoundFrames period(kPeriod);
    int late = 0;
    for (int i = 0; i < 200; ++i) {
        late += WallSeconds([&] { mixer.Mix(period); }) > double{kPeriod} / kSampleRate ? 1 : 0;
    }
    AtMost("callbacks of 1,024 frames late while decoding stalls", late, 0, "");
}

}  // namespace
}  // namespace tactics
