/*
 * Steps a paused movie to chosen frames and compares the middle of its render texture with each
 * frame's known colour.
 */
#include "platform/render/texture.h"
#include "platform/video/movie_player.h"
#include "support/drawn_test.h"
#include "support/movies.h"

namespace tactics {
namespace {

TEST_F(DrawnTest, AMoviesPicturesReachItsRenderTexture) {
    const auto player = SceneObject::Create("Screen")->AddComponent<MoviePlayer>();
    player->targetTexture = New<RenderTexture>(32, 24);
    player->SetUrl(Scratch().Write("data/clip", MovieFile({.frameCount = 4})));
    player->Play();
    player->SetPlaybackSpeed(0);
    // The order covers the first frame, a jump to the last of the four and a step back; speed 0
    // keeps playback from moving off the chosen frame.
    for (const int frame : {0, 3, 1}) {
        SCOPED_TRACE(frame);
        player->SetFrame(frame);
        RunFrames(1);
        const Color shown = player->targetTexture->ReadPixels()->GetPixel(16, 12);
        const Color expected = MovieFrameColor(frame);
        EXPECT_LT(glm::distance(Vector3(shown.r, shown.g, shown.b),
                                Vector3(expected.r, expected.g, expected.b)),
                  0.1f);
    }
}

}  // namespace
}  // namespace tactics
