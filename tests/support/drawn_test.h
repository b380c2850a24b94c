#pragma once

#include "platform/core/math.h"
#include "support/game_test.h"

namespace tactics {

/// A test that really draws, with GL and no display.
class DrawnTest : public GameTest {
protected:
    explicit DrawnTest(int width = 64, int height = 64)
        : GameTest([=](Options& options) { WithGl(options, width, height); }) {}
};

/// For EXPECT_THAT on pixels: EXPECT_THAT(Pixel(3, 4), LooksLike("#FF0000")). Ignores alpha.
MATCHER_P(LooksLike, hex, "") {
    const Color difference = arg - Color::FromHex(hex);
    *result_listener << fmt::format("which is #{:02X}{:02X}{:02X}", std::lround(arg.r * 255),
                                    std::lround(arg.g * 255), std::lround(arg.b * 255));
    return glm::length(Vector3(difference.r, difference.g, difference.b)) < 0.03f;
}

}  // namespace tactics
