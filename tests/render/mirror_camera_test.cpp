#include "presentation/ex/mirror_flip_camera.h"
#include "stage.h"

namespace tactics {
namespace {

// A red square on the left and a blue one on the right; the mirror swaps them.
class MirrorCamera : public Stage {
protected:
    MirrorCamera() {
        AddSquare({0, 0, 16, 64}, "FF0000");
        AddSquare({48, 0, 16, 64}, "0000FF");
        mirror = camera->Owner().AddComponent<MirrorFlipCamera>();
    }

    Handle<MirrorFlipCamera> mirror;
};

TEST_F(MirrorCamera, MirrorsWhileTheFlagIsSetAndDrawsPlainOtherwise) {
    EXPECT_EQ(mirror->camera, camera);
    EXPECT_TRUE(mirror->flipHorizontal);
    RunFrames(1);
    EXPECT_THAT(Pixel(8, 32), LooksLike("0000FF"));
    EXPECT_THAT(Pixel(56, 32), LooksLike("FF0000"));
    EXPECT_FALSE(graphics.invertCulling);  // only while the camera draws

    // Each frame starts again from the camera's own projection: two flipped frames stay
    // mirrored once, and clearing the flag gives the plain picture back.
    RunFrames(1);
    EXPECT_THAT(Pixel(8, 32), LooksLike("0000FF"));
    mirror->flipHorizontal = false;
    RunFrames(1);
    EXPECT_THAT(Pixel(8, 32), LooksLike("FF0000"));
    EXPECT_THAT(Pixel(56, 32), LooksLike("0000FF"));

    // The projection follows the camera's own settings when they change.
    // Seen from x 8 to 56, the blue square shows mirrored on the screen's first 11 pixels.
    camera->orthographicSize = 24;
    mirror->flipHorizontal = true;
    RunFrames(1);
    EXPECT_THAT(Pixel(4, 32), LooksLike("0000FF"));
    EXPECT_THAT(Pixel(14, 32), LooksLike("000000"));
}

TEST_F(MirrorCamera, MirroredFacesStillFaceTheCamera) {
    // Mirroring turns the faces' winding round; culling is swapped while the camera draws.
    bool invertedWhileDrawing = false;
    struct Spy : Component, CameraHooks {
        bool* seen = nullptr;
        void OnPreRender() override { *seen = Service<Graphics>().invertCulling; }
    };
    const Handle<Spy> spy = camera->Owner().AddComponent<Spy>();
    spy->seen = &invertedWhileDrawing;
    RunFrames(1);
    EXPECT_TRUE(invertedWhileDrawing);
    mirror->flipHorizontal = false;
    RunFrames(1);
    EXPECT_FALSE(invertedWhileDrawing);
}

}  // namespace
}  // namespace tactics
