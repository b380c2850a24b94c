// A SubRip file beside a movie, read into its cues, a few of which are then looked up at their
// own times. Each look-up walks the cues, so that the run stays linear in the input.
#include <algorithm>

#include "client.h"
#include "platform/video/subtitles.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    constexpr size_t kLookedUp = 16;
    SetLogSink([](LogLevel, std::string_view) {});
    const Ref<Subtitles> subtitles = Subtitles::Parse(fuzz::AsText(data, size), "fuzzed.srt");
    for (const SubtitleCue& cue : subtitles->Cues()) {
        if (!(cue.start <= cue.end)) {
            std::abort();
        }
    }
    const std::vector<SubtitleCue>& cues = subtitles->Cues();
    for (size_t i = 0; i < std::min(cues.size(), kLookedUp); ++i) {
        const SubtitleCue* shown = subtitles->At(cues[i].start);
        if (cues[i].start < cues[i].end && !(shown && shown->start <= cues[i].start)) {
            std::abort();
        }
        subtitles->At(cues[i].end);
    }
    subtitles->At(-1);
    return 0;
}
