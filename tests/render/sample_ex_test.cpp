/*
 * Draws the sample's EX attacks and its head portrait on a small test stage and checks them by
 * object state and by single pixels. The fixture packs the sample's files, lays out both sides,
 * places two units a side and lets the Lua module "Show/Ex" register its rows. A test then starts
 * an EX through that module and steps the clock to moments computed from the seconds that the
 * module reports. A Lua counter stands in for the callback that moves the battle on, so a test can
 * tell that an EX ended once. The battle state is static and is reset after each test.
 */
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/skills/skill_queue.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/camera/camera_manager.h"
#include "battle_stage/floor/floor.h"
#include "battle_stage/stage/battle_manager.h"
#include "frame/content/resources.h"
#include "frame/sound/sound_manager.h"
#include "platform/animation/skeleton_components.h"
#include "platform/core/file.h"
#include "platform/render/material.h"
#include "platform/render/shader.h"
#include "platform/scene/time.h"
#include "platform/ui/canvas.h"
#include "presentation/effects/effect_table.h"
#include "support/drawn_test.h"
#include "support/ex_scene.h"
#include "support/project_paths.h"

namespace tactics {
namespace {

// What the sample's EX rows name, as the sample is packed.
constexpr const char* kSampleFiles[] = {
    "VFX/Prefab/Ex_Burst.prefab",
    "VFX/Prefab/Ex_Burst.playable",
    "VFX/Prefab/Ex_Ring.anim",
    "VFX/Prefab/Ex_Beam.anim",
    "VFX/Prefab/Art/ex_ring.png",
    "VFX/Prefab/Art/ex_ring.png.meta",
    "VFX/Prefab/Art/ex_beam.png",
    "VFX/Prefab/Art/ex_beam.png.meta",
    "VFX/Prefab/Art/ex_glow.png",
    "VFX/Prefab/Art/ex_glow.png.meta",
    "VFX/Prefab/Buff_Prefab/TongYong_ex_xl_v1.prefab",
};

/// The sample's EX content on a test stage laid out as the sample's, drawn: the Lancer (template
/// 101) on the left, the Brute (201) on the right, each with the other side's unit before it;
/// their figures are the sample's machine pictures. The scripts have the sample's module
/// "Show/Ex" and have registered its rows.
class SampleEx : public DrawnTest {
protected:
    // The order matters: the content is added before the scene is made, the floor grid is set
    // before units are placed on it, and the units exist before the scripts start an EX for them.
    SampleEx() : DrawnTest(640, 360) {
        for (const char* path : kSampleFiles) {
            AddContent(path, ReadFile(BuildPath(std::string("sample/content/") + path)));
        }
        // The pictures are packed under "Art/" instead of their folder in the sample, because the
        // sprites that Unit() builds name them as "Art/<picture>.png".
        for (const char* picture :
             {"mech_blue.png", "mech_blue.png.meta", "mech_red.png", "mech_red.png.meta"}) {
            AddToPackage(
                std::string("Art/") + picture,
                ReadFile(BuildPath(std::string("sample/content/Scenes/Battle/Art/") + picture)));
        }
        scene = MakeExScene(*this);
        CFloor::InitFloorRootNode(NodeText(true), NodeText(false));
        // Only 101 and 201 attack in these tests, so only they get a movie; 102 and 202 serve as
        // further targets. The movie replaces the file at the path that CMgrRes resolves.
        for (const int id : {101, 201}) {
            const std::string path = fmt::format("ABOriginal/Role/{}/CriUsm/role.usm", id);
            ReplaceFile(CMgrRes::Instance().GetResPath(path, true),
                        ReadFile(BuildPath("sample/content/" + path)));
        }
        // The quad gets a copy of the built-in material, so whatever the show sets on it stays out
        // of the shared one.
        scene.quadRenderer->SetMaterial(New<Material>(*Material::BuiltIn(kUnlitShader)));
        scene.player->On1920 = {0, 0, 1240};
        scene.player->Scal = {2000, 1125, 1};
        CMgrCamera::Instance().FightCamera->Owner().SetPosition({0, 0, -300});
        // The other cameras of the stage draw nothing, as the sample's.
        std::vector<Handle<Camera>> cameras = Camera::All();
        // Added by hand so that this camera is silenced whether or not the list holds it; a
        // duplicate would only be given the same two values again.
        cameras.push_back(CMgrCamera::Instance().ExAnimationCamera);
        for (const Handle<Camera>& camera : cameras) {
            if (camera != CMgrCamera::Instance().FightCamera) {
                camera->cullingMask = 0;
                camera->clearFlags = CameraClear::Nothing;
            }
        }

        // The first argument is the id under which the battle knows the unit, and the tests name
        // their targets by it: 1 and 2 stand on the left, 7 and 8 on the right.
        lancer = Unit(1, 101, true, 5, 2, "mech_blue");
        Unit(2, 102, true, 3, 1, "mech_blue");
        brute = Unit(7, 201, false, 5, 2, "mech_red");
        Unit(8, 202, false, 3, 3, "mech_red");
        CKQBattleLoop::setIsFight(true);
        Lua(
            fmt::format("package.path = package.path .. ';{}' Ex = require 'Show/Ex' "
                        "Ex.Register(9001)",
                        SourcePath("sample/content/ABOriginal/Lua/?.lua")));
        // Takes the place of the call that would go on to the next action, so that the tests can
        // count how often an EX reports its end.
        Lua("nexts = 0; Game.CAddSkill.ExNext = function() nexts = nexts + 1 end");
        RunFrames(2);
    }

    // All of this is static and would outlive the test. ExNext in particular refers to a Lua
    // function of this test's scripts, so it must be dropped before another test runs.
    ~SampleEx() override {
        CAddSkill::ExNext = nullptr;
        CKQBattleLoop::setIsFight(false);
        Time::SetScale(1);
        CKQEffectShowMgr::ClearAllEffects();
    }

    /// A side's grid as the sample's stage lays it out.
    static std::string NodeText(bool isLeft) {
        // Gives 18 nodes, row by row, as "x_y_z" joined by "#". On the left, row 1 runs from x
        // -164.1 in column 1 to -29.1 in column 6, at y -65 and z 174.1; each further row shifts x
        // by -6.2, y by 26 and z by 3. The right side runs the other way, from 165.1 to 30.1.
        std::string text;
        for (int row = 1; row <= 3; ++row) {
            for (int column = 1; column <= 6; ++column) {
                const float x = isLeft ? -164.1f + 27 * (column - 1) - 6.2f * (row - 1)
                                       : 165.1f - 27 * (column - 1) + 6.2f * (row - 1);
                text += fmt::format("{}{}_{}_{}", text.empty() ? "" : "#", x, -65 + 26 * (row - 1),
                                    174.1f + 3 * (row - 1));
            }
        }
        return text;
    }

    // Places a unit through AddExUnit and hangs a plain sprite on its figure. `picture` is a file
    // name in "Art/" without its extension.
    Handle<CAnimation> Unit(int gameId, int templateId, bool isLeft, int column, int row,
                            const std::string& picture) {
        const Handle<CAnimation> view = AddExUnit(gameId, templateId, isLeft, column, row);
        const Handle<SceneObject> look = Spawn(fmt::format(
            R"({{"name": "Look", "layer": "Role", "components": [
                {{"type": "SpriteRenderer", "sprite": "Art/{}.png", "sortingOrder": 5}}]}})",
            picture));
        look->SetParent(&view->MyAnimation->Owner(), false);
        // Divides out the scale that the battle gives its roles, so that the picture keeps its own
        // size.
        look->SetLocalScale(Vector3(1.0f / CKQBattleMgr::AllRoleScal));
        return view;
    }

    /// Starts the EX of the view's template through the sample's module; the seconds until its
    /// restore.
    float StartEx(const Handle<CAnimation>& attacker, const std::string& targets) {
        // The view reaches the script as a global, since a handle can't be written into the text.
        // `targets` is a bare list of battle ids: "7, 8" becomes Ex.Start(attacker, {7, 8}).
        SetGlobal("attacker", attacker);
        return Eval<float>(fmt::format("Ex.Start(attacker, {{{}}})", targets));
    }

    float Delay(int templateId) {
        return Eval<float>(fmt::format("Ex.rows[{}].delay", templateId));
    }

    ExScene scene;
    Handle<CAnimation> lancer, brute;
};

// Runs one EX from each side through the same four moments. They are counted from the start: delay
// - 0.5, delay + 0.5, delay + 2.2 and restore + 0.1 seconds, where delay is the row's own value
// and restore is what the module returned.
TEST_F(SampleEx, EachSidesExOpensPlaysItsMovieAndEffectAndComesBack) {
    const struct {
        const char* name;
        Handle<CAnimation>* attacker;
        int templateId;
        const char* targets;
        int mainTarget;
        bool mirrored;
    } cases[] = {
        {"lancer", &lancer, 101, "7, 8", 7, false},
        {"brute", &brute, 201, "1, 2", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Handle<CAnimation> attacker = *c.attacker;
        const Handle<SceneObject> target =
            &CKQBattleLoop::Instance->AllRole[c.mainTarget]->MyAni.As<CAnimation>()->Owner();
        // Read before the EX starts, because the show moves the target under Q3dEffHitPos and the
        // last phase checks that it came back to this very parent.
        const Handle<SceneObject> slot = target->Parent();
        const float restore = StartEx(attacker, c.targets);
        const float delay = Delay(c.templateId);
        const auto shot = [&](const char* phase) {
            SaveScreenshot(fmt::format("sample_ex_{}_{}", c.name, phase));
        };

        RunSeconds(delay - 0.5);
        shot("1_camera_opening");
        EXPECT_TRUE(CMgrCamera::Instance().ExAnimationCamera->Owner().IsActiveSelf());
        EXPECT_TRUE(attacker->MyAnimation->Owner().Find("TongYong_ex_xl_v1(Clone)"));

        RunSeconds(1);
        shot("2_movie");
        EXPECT_TRUE(scene.quadRenderer->IsEnabled());
        EXPECT_EQ(scene.player->Mirror->flipHorizontal, c.mirrored);
        // The movie covers the screen: its dark ground shows in a corner.
        EXPECT_LT(Pixel(8, 8).r, 0.3f);

        RunSeconds(1.7);
        shot("3_effect_and_target");
        ASSERT_TRUE(CKQBattleMgr::Instance()->Q3dEffHitPos);
        EXPECT_EQ(target->Parent(), CKQBattleMgr::Instance()->Q3dEffHitPos);
        EXPECT_FALSE(scene.quadRenderer->IsEnabled());

        // The waits so far add up to delay + 2.2, so this one ends 0.1 seconds after the restore.
        // The row must keep restore later than delay + 2.1, or the wait would not be positive.
        RunSeconds(restore - delay - 2.2 + 0.1);
        RunFrames(10);
        shot("4_restored");
        EXPECT_EQ(Eval<int>("nexts"), 1);
        EXPECT_EQ(target->Parent(), slot);
        EXPECT_FALSE(scene.player->Mirror->flipHorizontal);
        EXPECT_TRUE(attacker->MyAnimation->Owner().IsActiveSelf());
        // The counter starts anew for the other side, which again expects exactly one call.
        Lua("nexts = 0");
        RunSeconds(1);
    }
    TakeLog();
}

// Proves the mask in two steps: with it, the head shows at a point inside; without it, the head
// also shows at a point below, so it was the mask that hid it there. Pixel rows count upwards, so
// y 92 lies below y 140.
TEST_F(SampleEx, ThePortraitShowsEachUnitsHeadOnlyInsideItsMask) {
    for (const char* path : {
             "ABOriginal/Battle/UI/ExHead.prefab",
             "ABOriginal/Battle/UI/ExMask.png",
             "ABOriginal/Battle/UI/ExMask.png.meta",
             "ABOriginal/Altas/Common/Attr/Img_Ex(gongji).png",
             "ABOriginal/Altas/Common/Attr/Img_Ex(huoli).png",
             "ABOriginal/Role/101/WatchSpine/Watch_3D.prefab",
             "ABOriginal/Role/101/WatchSpine/Head.skeleton",
             "ABOriginal/Role/101/FightSpine/Lancer.png",
             "ABOriginal/Role/201/WatchSpine/Watch_3D.prefab",
             "ABOriginal/Role/201/WatchSpine/Head.skeleton",
             "ABOriginal/Role/201/FightSpine/BruteHull.png",
         }) {
        AddContent(path, ReadFile(BuildPath(std::string("sample/content/") + path)));
    }
    PackContent();
    // The next line reads `portrait` at once, so this load has to call back before it returns.
    Lua("Game.CMgrRes.Instance:LoadPrefabLua('ABOriginal/Battle/UI/ExHead.prefab', true, "
        "function(go) portrait = go end)");
    const Handle<SceneObject> portrait = Eval<Handle<SceneObject>>("portrait");
    ASSERT_TRUE(portrait);
    portrait->GetComponent<Canvas>()->worldCamera = CMgrCamera::Instance().FightCamera;
    RunFrames(1);
    const Handle<SceneObject> heads = Eval<Handle<SceneObject>>("Game.EXHead.Instance.HeadRoot");
    const struct {
        const char* name;
        int templateId;
        Vector2 inside, outside;  // on the head, within the mask and past its lower edge
    } cases[] = {
        {"lancer", 101, {340, 140}, {340, 92}},
        {"brute", 201, {320, 140}, {320, 95}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Lua(fmt::format("Ex.ShowHead({})", c.templateId));
        RunFrames(3);
        SaveScreenshot(fmt::format("sample_ex_portrait_{}", c.name));
        // Exactly one head may hang here, which also shows that the previous round's head has
        // gone.
        ASSERT_EQ(heads->Children().size(), 1u);
        const Handle<SkeletonAnimation> head =
            heads->Children()[0]->GetComponent<SkeletonAnimation>();
        EXPECT_EQ(head->maskInteraction, SpriteMaskInteraction::VisibleInsideMask);
        EXPECT_EQ(head->GetAnimationName(), "idle");
        // Sampled while the mask still cuts the head off, so this is the ground that both later
        // comparisons use. A colour counts as different when it lies more than 0.1 away in RGB.
        const Color background = Pixel(c.outside.x, c.outside.y);
        const auto differs = [&](Vector2 at) {
            const Color pixel = Pixel(at.x, at.y);
            return glm::distance(Vector3(pixel.r, pixel.g, pixel.b),
                                 Vector3(background.r, background.g, background.b)) > 0.1f;
        };
        EXPECT_TRUE(differs(c.inside));
        head->maskInteraction = SpriteMaskInteraction::None;
        RunFrames(1);
        SaveScreenshot(fmt::format("sample_ex_portrait_{}_unmasked", c.name));
        EXPECT_TRUE(differs(c.outside)) << "the head reaches there unmasked";
        // The test makes no call to hide the head; within this second the portrait must switch off
        // and empty itself.
        RunSeconds(1);
        EXPECT_FALSE(heads->IsActiveSelf());
        EXPECT_TRUE(heads->Children().empty());
    }
    TakeLog();
}

}  // namespace
}  // namespace tactics
