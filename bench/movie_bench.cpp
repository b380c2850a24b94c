#include "budget.h"
#include "platform/video/movie_decoder.h"
#include "support/movies.h"

namespace tactics {
namespace {

BUDGETS(Movie) {
    constexpr int kFrameCount = 60;
    constexpr int kFramesPerSecond = 30;
    const MediaFile file{"busy.mp4",
                         std::make_shared<Bytes>(MovieFile({.frameCount = kFrameCount,
                                                            .framesPerSecond = kFramesPerSecond,
                                                            .width = 640,
                                                            .height = 360,
                                                            .isBusy = true}))};
    const double seconds = CpuSeconds([&] {
        MovieDecoder decoder(file, true);
        for (int i = 0; i < kFrameCount; ++i) {
            decoder.PictureDueBy(static_cast<double>(i) / kFramesPerSecond);
        }
    });
    AtMost("640 by 360 pictures decoded into RGBA", 100 * seconds * kFramesPerSecond / kFrameCount,
           5, "% of their time at 30 a second");
}

}  // namespace
}  // namespace tactics
