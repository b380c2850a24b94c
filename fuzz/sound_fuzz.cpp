// A sound file of any container that the system's FFmpeg knows, decoded to the mixer's stereo
// from its start and from a moment into it.
#include <memory>

#include "client.h"
#include "platform/audio/sound_decoder.h"
#include "platform/core/error.h"

using namespace tactics;

namespace {

void Decode(const MediaFile& file, double startSeconds) {
    // Enough for a short sound; a long one is cut off, which its decoding does not change.
    constexpr size_t kMostFrames = 1 << 20;
    try {
        SoundDecoder decoder(file, startSeconds);
        SoundFrames frames;
        while (decoder.Append(frames) && frames.size() < kMostFrames) {
        }
    } catch (const Error&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    SetLogSink([](LogLevel, std::string_view) {});
    const MediaFile file{"fuzzed", std::make_shared<const Bytes>(fuzz::AsText(data, size))};
    Decode(file, 0);
    Decode(file, 0.05);
    return 0;
}
