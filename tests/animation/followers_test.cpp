/*
 * Tests the components that sit beside a SkeletonAnimation on the same object: a billboard, a
 * motion controller with priorities and a look controller. The fixture makes one arm figure, and
 * each test adds the component it needs to the figure's owner. Results are read back from the
 * object's direction, the animation tracks or the bones after some frames have run.
 */
#include "animation/arm.h"
#include "platform/animation/portrait.h"
#include "support/game_test.h"

namespace tactics {
namespace {

class Followers : public GameTest {
protected:
    Followers() {
        AddArm(*this);
        figure = SceneObject::Create("Arm")->AddComponent<SkeletonAnimation>(
            [](SkeletonAnimation& added) {
                added.skeletonData = LoadResource<SkeletonData>("Arm");
            });
    }

    Handle<SkeletonAnimation> figure;
};

TEST_F(Followers, ABillboardTakesTheMainCamerasTurnOrAnotherCamerasOnce) {
    const Handle<SceneObject> camera = Spawn(R"({"tag": "MainCamera", "rotation": [10, 30, 0],
        "components": [{"type": "Camera"}]})");
    const Handle<Billboard> billboard = figure->Owner().AddComponent<Billboard>();
    RunFrames(1);
    EXPECT_THAT(figure->Owner().Forward(), IsNear(camera->Forward()));
    const Handle<SceneObject> other = Spawn(R"({"rotation": [0, -45, 0],
        "components": [{"type": "Camera"}]})");
    // An explicit target camera takes precedence over the one tagged MainCamera, which is still in
    // the scene.
    billboard->targetCamera = other->GetComponent<Camera>();
    RunFrames(1);
    EXPECT_THAT(figure->Owner().Forward(), IsNear(other->Forward()));
}

TEST_F(Followers, MotionsTakeALayerByPriorityUntilTheyRunOut) {
    const Handle<MotionController> motions = figure->Owner().AddComponent<MotionController>();
    const Ref<SkeletonData>& data = figure->skeletonData;
    // The arguments after the clip are layer, priority, loop and speed. "rest" holds layer 0 with
    // priority 2, so the request with priority 1 is refused and changes nothing.
    EXPECT_TRUE(motions->Play(data->FindAnimation("rest"), 0, 2, false, 1));
    EXPECT_FALSE(motions->Play(data->FindAnimation("swing"), 0, 1, false, 1));
    EXPECT_EQ(figure->GetAnimationName(), "rest");
    EXPECT_EQ(motions->PriorityOf(0), 2);
    // "rest" lasts 0.2 s and does not loop, so by 0.3 s it has run out. The layer's priority falls
    // back to 0, which is why priority 1 is accepted next.
    RunSeconds(0.3);
    EXPECT_FALSE(motions->IsPlaying(0));
    EXPECT_EQ(motions->PriorityOf(0), 0);
    EXPECT_TRUE(motions->Play(data->FindAnimation("swing"), 0, 1, true, 2));
    EXPECT_TRUE(motions->Play(data->FindAnimation("wave"), 1, 0, true, 1));
    RunFrames(10);
    // Ten frames of 0.02 s at speed 2 make 0.4 s of track time.
    EXPECT_NEAR(figure->GetState()->GetCurrent(0)->trackTime, 0.4f, 1e-4f);
    EXPECT_TRUE(motions->IsPlaying(1));
    motions->Stop(1);
    EXPECT_FALSE(motions->IsPlaying(1));
}

TEST_F(Followers, TheLookControllerMovesAndTurnsItsBonesAfterTheMotions) {
    const Handle<SceneObject> target = SceneObject::Create("Target");
    target->SetLocalPosition({1, 0.5f, 0});
    const Handle<LookController> look = figure->Owner().AddComponent<LookController>();
    look->target = target;
    look->bones = List<std::string>(std::vector<std::string>{"upper", "lower"});
    // The weights pair with the bones by index: "upper" follows the target fully and "lower" by
    // half.
    look->weights = List<float>(std::vector<float>{1, 0.5f});
    look->turnPerUnit = 20;
    figure->SetAnimationName("swing");
    RunFrames(1);
    const Skeleton& skeleton = *figure->GetSkeleton();
    const float swung = 90 * 0.02f;
    // The target is 1 unit to the side, so the turn is 20 * 1 * 1 degrees, added to the 1.8 that
    // the clip has swung in one frame.
    EXPECT_NEAR(skeleton.Bones()[1].rotation, swung + 20, 1e-3f);
    EXPECT_THAT(Vector2(skeleton.Bones()[1].x, skeleton.Bones()[1].y), IsNear(Vector2(10, 5)));
    EXPECT_NEAR(skeleton.Bones()[2].rotation, 10, 1e-3f);
    // The shift of "upper" is (10, 5) at full weight. Half of it goes on top of the setup position
    // of "lower" at x 100, giving (105, 2.5).
    EXPECT_THAT(Vector2(skeleton.Bones()[2].x, skeleton.Bones()[2].y), IsNear(Vector2(105, 2.5f)));
    RunFrames(1);
    // The look offset is applied afresh over each frame's pose. If it piled up, the second frame
    // would read 3.6 + 40 instead of 3.6 + 20.
    EXPECT_NEAR(skeleton.Bones()[1].rotation, 2 * swung + 20, 1e-3f);
}

}  // namespace
}  // namespace tactics
