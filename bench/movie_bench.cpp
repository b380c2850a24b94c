/*
 * Sets the processor time spent on a movie against the time the movie plays. The first pass
 * decodes it and throws the pictures away, counting the whole process; the second waits for each
 * picture and copies it into a texture, counting what that costs the thread that shows it.
 */
#include <thread>

#include "budget.h"
#include "platform/render/texture.h"
#include "platform/video/movie_decoder.h"
#include "support/movies.h"

namespace tactics {
namespace {

BUDGETS(Movie) {
    constexpr int kFrameCount = 60;
    constexpr int kFramesPerSecond = 30;
    constexpr int kWidth = 640;
    constexpr int kHeight = 360;
    const MediaFile file{"busy.mp4", std::make_shared<Bytes>(MovieFile({
                                         .frameCount = kFrameCount,
                                         .framesPerSecond = kFramesPerSecond,
                                         .width = kWidth,
                                         .height = kHeight,
                                         .isBusy = true,
                                     }))};
    // The 60 pictures last 60 / 30 = 2 seconds, so 0.1 seconds of work gives 100 * 0.1 * 30 / 60 =
    // 5 percent.
    const auto share = [&](double seconds) {
        return 100 * seconds * kFramesPerSecond / kFrameCount;
    };

    // The decoder's own threads do most of it: every thread of the process counts.
    const double decoding = ProcessCpuSeconds([&] {
        MovieDecoder decoder(file, true);
        for (int i = 0; i < kFrameCount; ++i) {
            decoder.PictureDueBy(static_cast<double>(i) / kFramesPerSecond);
        }
    });
    AtMost("640 by 360 pictures decoded into RGBA, on all threads", share(decoding), 5,
           "% of their time at 30 a second");

    // What the main thread does while another decodes: take each picture into a texture.
    Texture texture(kWidth, kHeight);
    const double showing = CpuSeconds(
        [&] {
            MovieDecoder decoder(file, false);
            for (int i = 0; i < kFrameCount; ++i) {
                const MovieDecoder::Picture* picture = nullptr;
                // Null means that the picture is not ready yet. Sleeping between the tries,
                // instead of spinning, keeps the wait out of the processor time.
                while (
                    !(picture = decoder.PictureDueBy(static_cast<double>(i) / kFramesPerSecond))) {
                    std::this_thread::sleep_for(std::chrono::milliseconds(1));
                }
                constexpr ptrdiff_t kStride = kWidth * 4;
                // Starts at the last row, 359 * 2,560 bytes in, and walks back by the negative
                // stride, so the rows are read in reverse order. The stride is a signed type so
                // that it can be negated.
                texture.WritePixels(0, 0, kWidth, kHeight,
                                    picture->pixels.data() + (kHeight - 1) * kStride, -kStride);
            }
        },
        3);
    AtMost("the same pictures shown by the main thread", share(showing), 1,
           "% of their time at 30 a second");
}

}  // namespace
}  // namespace tactics
