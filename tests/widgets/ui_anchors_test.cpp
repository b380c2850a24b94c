#include "widgets/services/ui_anchors.h"

#include "animation/arm.h"
#include "platform/animation/skeleton_components.h"
#include "support/game_test.h"

namespace tactics {
namespace {

class UiAnchors : public GameTest {};

TEST_F(UiAnchors, TheSkeletonAnchorPutsNewFiguresBelowItsParent) {
    AddArm(*this);
    AddToPackage("Resources/Hero_SkeletonData.skeleton", kArm);
    const Handle<SceneObject> parent = SceneObject::Create("Figures");
    parent->SetLocalScale(Vector3(2));
    const Handle<UISpineManager> anchor =
        SceneObject::Create("Anchor")->AddComponent<UISpineManager>();
    anchor->Parent_Transform = parent;
    RunFrames(1);
    EXPECT_EQ(UISpineManager::Instance, anchor);

    Lua("hero = Game.UISpineManager.Instance:LoadDynamicPlavoArmatureComponent('Hero')");
    const Handle<SceneObject> hero = parent->Child(0);
    ASSERT_TRUE(hero);
    EXPECT_TRUE(hero->GetComponent<SkeletonAnimation>()->IsValid());
    EXPECT_EQ(hero->LocalPosition(), Vector3(0, -100, 0));
    EXPECT_EQ(hero->LocalScale(), Vector3(50));
    EXPECT_THAT(
        LuaError("Game.UISpineManager.Instance:LoadDynamicPlavoArmatureComponent('Nobody')"),
        HasSubstr("Nobody_SkeletonData"));
}

}  // namespace
}  // namespace tactics
