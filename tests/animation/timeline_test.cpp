/*
 * Runs a small timeline through real frames and checks the objects that it drives. The fixture
 * puts a clip and a playable asset into the package, then spawns a shot whose children bear the
 * names in the tracks' paths. The shot starts inactive, so a test can set the player's fields
 * first and begin playback with SetActive. RunSeconds then moves the time on, and its calls add up
 * within a test.
 */
#include "platform/animation/timeline.h"

#include "platform/render/particles.h"
#include "support/game_test.h"

namespace tactics {
namespace {

/// A shot of two seconds: the flash shows from 0.5 s to 1.5 s, and the camera slides along x over
/// the first second, calling for sparks at 0.8 s.
class Timelines : public GameTest {
protected:
    Timelines() {
        // The two keys make x equal to the time in seconds, so the tests can read the expected
        // position off the clock.
        AddToPackage("Fx/Slide.anim", R"({"curves": [
            {"field": "localPosition.x", "curve": {"keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}}],
            "events": [{"time": 0.8, "functionName": "Emit", "parameter": 2}]})");
        AddToPackage("Fx/Shot.playable", R"({"tracks": [
            {"kind": "Activation", "path": "Flash", "clips": [{"start": 0.5, "duration": 1}]},
            {"kind": "Animation", "path": "Camera", "clips": [{"start": 0, "animation": "Slide.anim"}]}],
            "length": 2})");
        // With playOnAwake off, the particles that a test counts come from the clip's event alone.
        shot = Spawn(R"({"name": "Shot", "active": false, "components": [
            {"type": "TimelinePlayer", "playableAsset": "Fx/Shot.playable"}],
            "children": [{"name": "Flash", "active": false},
                         {"name": "Camera", "components": [{"type": "ParticleSystem", "playOnAwake": false}]}]})");
        player = shot->GetComponent<TimelinePlayer>();
        flash = shot->Find("Flash");
        camera = shot->Find("Camera");
    }

    Handle<SceneObject> shot, flash, camera;
    Handle<TimelinePlayer> player;
};

TEST_F(Timelines, TracksSwitchAndMoveTheirObjectsAndCallEvents) {
    shot->SetActive(true);
    EXPECT_EQ(player->State(), TimelinePlayer::PlayState::Playing);
    RunSeconds(0.6);
    EXPECT_TRUE(flash->IsActiveSelf());
    EXPECT_NEAR(camera->LocalPosition().x, 0.6f, 1e-3);
    EXPECT_EQ(camera->GetComponent<ParticleSystem>()->ParticleCount(), 0);
    // At 1.0 s the event at 0.8 s has been passed once, and its parameter gives the 2 particles.
    RunSeconds(0.4);
    EXPECT_EQ(camera->GetComponent<ParticleSystem>()->ParticleCount(), 2);
    RunSeconds(0.6);
    EXPECT_FALSE(flash->IsActiveSelf());
    EXPECT_FLOAT_EQ(camera->LocalPosition().x, 1) << "left at the end of its clip";
    RunSeconds(0.5);
    EXPECT_EQ(player->State(), TimelinePlayer::PlayState::Stopped) << "it ends with no wrap";
}

TEST_F(Timelines, TheStartTimeSetWhileInactiveCountsAtActivation) {
    player->initialTime = 0.7;
    shot->SetActive(true);
    // No frame has run since SetActive, so activation itself must apply the tracks at 0.7 s.
    EXPECT_TRUE(flash->IsActiveSelf());
    EXPECT_NEAR(camera->LocalPosition().x, 0.7f, 1e-4);

    shot->SetActive(false);
    RunSeconds(1);
    EXPECT_NEAR(camera->LocalPosition().x, 0.7f, 1e-4) << "it stands still while inactive";
    // 0.2 s lies before the flash's clip, so activation must also switch off a flash that was left
    // on.
    player->initialTime = 0.2;
    shot->SetActive(true);
    EXPECT_NEAR(player->GetTime(), 0.2, 1e-6);
    EXPECT_FALSE(flash->IsActiveSelf());
}

TEST_F(Timelines, HoldAndLoopAtTheEnd) {
    player->extrapolationMode = TimelineWrap::Hold;
    shot->SetActive(true);
    RunSeconds(2.5);
    EXPECT_EQ(player->State(), TimelinePlayer::PlayState::Playing);
    EXPECT_DOUBLE_EQ(player->GetTime(), 2);

    // The time was held at 2, so the half second spent waiting there does not count in the new
    // round.
    player->extrapolationMode = TimelineWrap::Loop;
    RunSeconds(0.3);
    EXPECT_NEAR(player->GetTime(), 0.3, 1e-4);
    EXPECT_NEAR(camera->LocalPosition().x, 0.3f, 1e-3);
}

}  // namespace
}  // namespace tactics
