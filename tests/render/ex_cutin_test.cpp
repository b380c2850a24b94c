/*
 * Plays a generated movie through CEffectVideo onto a quad and checks by pixels that movie and
 * stage stand in place, or on swapped sides when mirrored. The fixture builds the scene and then
 * puts the movie file where the player will load it. PlayCutIn makes the player's calls in order
 * and freezes the movie on a known frame, whose colour ShowsTheMovie looks for.
 */
#include "battle_stage/camera/camera_manager.h"
#include "frame/content/resources.h"
#include "platform/core/file.h"
#include "platform/render/basic_renderers.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/render/sprite.h"
#include "presentation/ex/effect_video.h"
#include "support/drawn_test.h"
#include "support/movies.h"

namespace tactics {
namespace {

// A screen of 128 by 72 seeing world x from -64 to 64: a green stage block on the left at x -40,
// and the movie quad on the right at x 20.
class ExCutIn : public DrawnTest {
protected:
    // An orthographicSize of 36 is half of the 72 rows, so a pixel is a world unit and world x 20
    // is pixel 64 + 20 = 84.
    ExCutIn() : DrawnTest(128, 72) {
        const Handle<Camera> fight = Spawn(R"({"position": [0, 0, -10], "components": [
            {"type": "Camera", "orthographic": true, "orthographicSize": 36}]})")
                                         ->GetComponent<Camera>();
        CMgrCamera::Instance().FightCamera = fight;

        const Ref<Texture> white = New<Texture>(1, 1);
        white->SetPixel(0, 0, kWhite);
        const Handle<SceneObject> block = SceneObject::Create("Stage");
        block->SetPosition({-50, -20, 5});
        block->SetLocalScale({20, 40, 1});
        const Handle<SpriteRenderer> sprite = block->AddComponent<SpriteRenderer>();
        // The pivot is the lower left corner, so the block covers world x -50 to -30, pixels 14 to
        // 34.
        sprite->sprite = New<Sprite>(white, Rect{0, 0, 1, 1}, Vector2(0), 1.0f);
        sprite->color = Color::FromHex("00FF00");

        const Handle<SceneObject> quad = SceneObject::Create("EXUSM");
        movie = quad->AddComponent<MoviePlayer>();
        const Handle<MeshRenderer> shown = quad->AddComponent<MeshRenderer>();
        shown->SetPrimitive(Primitive::Quad);
        // A copy, so that changes to it stay off the shared built-in material.
        shown->SetMaterial(New<Material>(*Material::BuiltIn(kUnlitShader)));
        player = SceneObject::Create("Video")->AddComponent<CEffectVideo>([&](CEffectVideo& v) {
            v.EXUSM = quad;
            v.On1920 = {20, 0, 0};
            v.Scal = {40, 40, 1};
        });
        RunFrames(1);
        // The 101 in the path matches the number PlayCutIn passes to New_LoadUsm.
        ReplaceFile(CMgrRes::Instance().GetResPath("ABOriginal/Role/101/CriUsm/role.usm", true),
                    MovieFile({.frameCount = 40, .width = 64, .height = 64}));
    }

    /// Plays the cut-in's movie and stops it on its fourth picture.
    void PlayCutIn(bool mirrored) {
        player->PlayVideo(New<CEffectData>(), mirrored, nullptr);
        player->New_LoadUsm(101);
        player->New_RealPlayVideo("Movie", "0", Array<float>(List<float>({0, 30})), {}, "0", "0",
                                  "0", 0, 0, false, {}, "0", {}, {});
        RunFrames(1);
        ASSERT_TRUE(RunUntil([&] { return movie->GetTexture() != nullptr; }));
        // Halted before the seek, or the movie would run on from frame 3 in the frames that
        // follow. Frames count from 0.
        movie->SetPlaybackSpeed(0);
        movie->SetFrame(3);
        RunFrames(2);
    }

    // Compares red, green and blue within a small tolerance and leaves alpha out.
    bool ShowsTheMovie(int x, int y) const {
        const Color shown = Pixel(x, y);
        const Color expected = MovieFrameColor(3);
        return glm::distance(Vector3(shown.r, shown.g, shown.b),
                             Vector3(expected.r, expected.g, expected.b)) < 0.1f;
    }

    Handle<MoviePlayer> movie;
    Handle<CEffectVideo> player;
};

// Mirroring turns pixel x into 128 - x: the movie goes from 84 to 44, the block from 24 to 104 and
// the empty spot from 114 to 14.
TEST_F(ExCutIn, TheMovieShowsOnItsQuadAsItIsOrMirroredWithTheStage) {
    PlayCutIn(false);
    SaveScreenshot("ex_cutin_plain");
    EXPECT_TRUE(ShowsTheMovie(84, 36));
    EXPECT_THAT(Pixel(24, 36), LooksLike("00FF00"));
    EXPECT_THAT(Pixel(114, 36), LooksLike("000000"));

    // Cleared first, so a flip in the second picture must come from the second play.
    player->Mirror->flipHorizontal = false;
    PlayCutIn(true);
    SaveScreenshot("ex_cutin_mirrored");
    EXPECT_TRUE(ShowsTheMovie(44, 36));
    EXPECT_THAT(Pixel(104, 36), LooksLike("00FF00"));
    EXPECT_THAT(Pixel(14, 36), LooksLike("000000"));
}

}  // namespace
}  // namespace tactics
