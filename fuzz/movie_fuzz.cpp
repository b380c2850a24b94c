// A movie file of any container that the system's FFmpeg knows: its facts, its pictures in turn
// as they fall due, a seek back into it, and its end.
#include <memory>

#include "client.h"
#include "platform/video/movie_decoder.h"

using namespace tactics;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Enough for a short movie; a long one is cut off, which its decoding does not change.
    constexpr int kMostPictures = 64;
    SetLogSink([](LogLevel, std::string_view) {});
    MovieDecoder movie({"fuzzed", std::make_shared<const Bytes>(fuzz::AsText(data, size))}, true);
    const std::optional<MovieDecoder::Facts> facts = movie.GetFacts();
    if (!facts) {
        if (!movie.Failure()) {
            std::abort();
        }
        return 0;
    }
    const size_t pictureSize = static_cast<size_t>(facts->width) * facts->height * 4;
    double seconds = 0;
    for (int i = 0; i < kMostPictures && !movie.IsAtEnd() && !movie.Failure(); ++i) {
        if (const MovieDecoder::Picture* picture = movie.PictureDueBy(seconds)) {
            if (picture->pixels.size() != pictureSize) {
                std::abort();
            }
        }
        seconds += 1 / std::max(facts->framesPerSecond, 1.0);
    }
    movie.Seek(seconds / 2);
    movie.PictureDueBy(seconds);
    return 0;
}
