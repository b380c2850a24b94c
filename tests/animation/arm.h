/*
 * Supplies the skeleton shared by the animation tests: kArm is its JSON, and AddArm puts that and
 * a generated texture into a test's package. The bones lie along x in the setup pose, so expected
 * positions follow from the lengths 100 and 50 and the angle of a clip. Changing a key, length or
 * colour here shifts the numbers that those tests expect.
 */
#pragma once

#include "platform/animation/followers.h"
#include "platform/assets/package.h"
#include "platform/render/texture.h"

namespace tactics {

/// An arm of three bones, 100 and 50 skeleton pixels long, on a texture that is white below and
/// red above; a picture of either colour on the upper arm.
inline constexpr const char* kArm = R"({
    "texture": "Arm.png",
    "bones": [
        {"name": "root"},
        {"name": "upper", "parent": "root"},
        {"name": "lower", "parent": "upper", "x": 100},
        {"name": "tip", "parent": "lower", "x": 50}
    ],
    "slots": [{"name": "upper", "bone": "upper", "attachment": "plain"}],
    "skins": {
        "default": {"upper": {"plain": {"region": [0, 0, 4, 2], "x": 50, "width": 100,
                                        "height": 40}}},
        "red": {"upper": {"plain": {"region": [0, 2, 4, 2], "x": 50, "width": 100,
                                    "height": 40}}}
    },
    "events": {"hit": {"int": 7}, "beat": {}},
    "clips": {
        "swing": {"bones": {"upper": {"rotate": [[0, 0], [1, 90]]}},
                  "events": [{"time": 0.5, "name": "hit"}]},
        "wave": {"duration": 1, "bones": {"lower": {"rotate": [[0, 0], [0.5, 90], [1, 0]]}},
                 "events": [{"time": 0.25, "name": "beat", "string": "b"}]},
        "rest": {"duration": 0.2, "bones": {"upper": {"translate": [[0, 0, 0]]}}},
        "idle": {"duration": 0.5}
    }
})";

// Takes any fixture that has AddToPackage. It must run before the test loads "Arm", since
// LoadResource finds the files under Resources/.
inline void AddArm(auto& sandbox) {
    const Ref<Texture> texture = New<Texture>(4, 4);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) {
            // Rows 0 and 1 are white and rows 2 and 3 red, matching the regions of the "default"
            // and "red" skins.
            texture->SetPixel(x, y, y < 2 ? kWhite : Color{1, 0, 0, 1});
        }
    }
    sandbox.AddToPackage("Resources/Arm.png", texture->EncodeToPng());
    sandbox.AddToPackage("Resources/Arm.skeleton", kArm);
}

}  // namespace tactics
