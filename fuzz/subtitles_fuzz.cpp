// A SubRip file beside a movie, read into its cues, which are then looked up at their own times.
#include "client.h"
#include "platform/video/subtitles.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetLogSink([](LogLevel, std::string_view) {});
    const Ref<Subtitles> subtitles = Subtitles::Parse(fuzz::AsText(data, size), "fuzzed.srt");
    for (const SubtitleCue& cue : subtitles->Cues()) {
        if (!(cue.start <= cue.end)) {
            std::abort();
        }
        subtitles->At(cue.start);
        subtitles->At(cue.end);
    }
    subtitles->At(-1);
    return 0;
}
