/*
 * Drives the battle camera and its helpers in a running scene, then checks where the camera
 * stands, which objects are active and which calls reached the unit views. A test calls the
 * fixture's `camera`, lets time pass with RunFrames or RunSeconds, and reads the result, so the
 * waits are chosen to fall inside or just past a move, a shake or a blend. Views gather the calls
 * made on them in the text `calls`, and comparing that text fixes the calls, their arguments and
 * their order at once. Errors raised to scripts are read through a Lua global `camera`, which a
 * test has to set first.
 */
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/camera/camera_utilities.h"
#include "battle_stage/camera/part_stroke.h"
#include "platform/camera/virtual_camera.h"
#include "platform/input/input.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "platform/scene/time.h"
#include "platform/ui/text/text.h"
#include "stage/stage_fixture.h"

namespace tactics {
namespace {

// Stage tests that also need a battle loop, because units are entered in its AllRole under their
// game id.
class CameraTest : public StageTest {
protected:
    CameraTest() {
        battle = SceneObject::Create("Battle")->AddComponent<CKQBattleLoop>();
        RunFrames(1);
    }

    /// A view with its unit entered in the battle.
    Handle<NotedStageView> AddUnitView(bool isLeft, int gameId) {
        // View and unit have to point at each other: the camera is handed views in some calls and
        // units in others. The id used as the key is the number that SetFade2 takes.
        const Handle<NotedStageView> view = AddView(isLeft, gameId);
        const Handle<Unit> unit = view->Owner().AddComponent<Unit>();
        unit->MyAni = view;
        view->roleData = unit;
        battle->AllRole.Add(gameId, unit);
        return view;
    }

    // Searches below the tagged root, so a camera that is switched off is found as well; several
    // tests check just that state.
    Handle<SceneObject> VirtualCamera(std::string_view name) {
        return FindObjectsWithTag("VirtualCameras").at(0)->Find(name);
    }

    Handle<CKQBattleLoop> battle;
};

TEST_F(CameraTest, InitTakesTheSceneCamerasAndANearerNormalPlace) {
    EXPECT_EQ(camera.FightCamera, Camera::Main());
    EXPECT_EQ(camera.ExAnimationCamera->Owner().Name(), "EXCamera");
    EXPECT_FALSE(camera.ExAnimationCamera->Owner().IsActiveSelf());
    EXPECT_EQ(camera.BloomCamera->Owner().Name(), "BloomCamera");
    EXPECT_EQ(camera.IMG_BeHitRed->Owner().Name(), "Red");
    EXPECT_FLOAT_EQ(camera.timeToDefault, 0.4f);
    // 16:9 is far below the ratio of 21 that keeps the scene's place.
    EXPECT_THAT(camera.GetCameraNomalPos(), IsNear(Vector3(0, 0, -500)));
    EXPECT_THAT(camera.CameraDownPos, IsNear(Vector3(0, -10, -500)));
    EXPECT_FALSE(Service<Screen>().autorotateToPortrait);
    // The move down is over within 0.5 s. The change to fight state 3 then brings the camera back
    // up, with no further call on the camera itself.
    camera.SetDown();
    RunSeconds(0.5);
    EXPECT_THAT(camera.FightCamera->Owner().Position(), IsNear(Vector3(0, -10, -500)));
    CKQBattleMgr::SetFightState(3);
    RunSeconds(0.7);
    EXPECT_THAT(camera.FightCamera->Owner().Position(), IsNear(Vector3(0, 0, -500)));
    EXPECT_TRUE(camera.M_PartStroke->IsEnabled());
    const Color stroke = camera.M_PartStroke->colorStroke;
    EXPECT_THAT(Vector4(stroke.r, stroke.g, stroke.b, stroke.a),
                IsNear(Vector4(0, 17 / 255.0f, 236 / 255.0f, 1)));
}

TEST_F(CameraTest, FadesLeaveTheActionShownAndBringTheRestBack) {
    const Handle<NotedStageView> me = AddUnitView(true, 1), enemy = AddUnitView(false, 2),
                                 other = AddUnitView(true, 3), boss = AddUnitView(false, 4);
    // A world boss fades out with the rest but is not brought back by the closing call, so its
    // text below keeps a single entry.
    boss->IsWorldBoss = true;
    camera.SetFade2(1, Array<int>(List<int>{2}), true);
    // Units 1 and 2 are the ones named in the call, so neither may get a fade. Joining the two
    // texts checks both for emptiness.
    EXPECT_EQ(me->calls + enemy->calls, "");
    EXPECT_EQ(other->calls, "SetFade(true, 0.2, 1);");
    EXPECT_TRUE(me->AtkHid);
    // Id 0 with no list ends the fade. Only `other` gets a second call; `me` was never faded and
    // gets none, but its AtkHid mark is taken down.
    camera.SetFade2(0, nullptr, false);
    EXPECT_EQ(other->calls, "SetFade(true, 0.2, 1);SetFade(false, 0.2, 1);");
    EXPECT_EQ(me->calls, "");
    EXPECT_EQ(boss->calls, "SetFade(true, 0.2, 1);");
    EXPECT_FALSE(me->AtkHid || enemy->AtkHid);

    camera.BeHitSHow(enemy->roleData);
    // The whole text is compared, so this also shows that neither SetFade2 call touched the
    // enemy's view.
    EXPECT_EQ(enemy->calls, "EndGrey;SetFadeNoTime(false);");
}

TEST_F(CameraTest, PositionTablesAndTheirBounds) {
    EXPECT_THAT(camera.CameraLookAt(true, 2, 3), IsNear(Vector3(-393, 80, 50)));
    EXPECT_THAT(camera.CameraLookAt(false, 6, 1), IsNear(Vector3(25, -2, -350)));
    EXPECT_THAT(camera.CameraLookAtBoth(2, -5, 0, 3, Units()), IsNear(Vector3(-147, 25, -500)));
    // The bound is inclusive: 300 passes and 299 does not.
    EXPECT_TRUE(CMgrCamera::CanLookEnd(0, 300));
    EXPECT_FALSE(CMgrCamera::CanLookEnd(0, 299));
    SetGlobal("camera", Handle<CMgrCamera>(camera));
    // 6 is still a valid second argument, as read above, and 7 is not. The arguments count from
    // one, so a 0 turns into index -1 and has to raise an error.
    EXPECT_THAT(LuaError("camera:CameraLookAt(true, 7, 1)"), HasSubstr("outside"));
    EXPECT_THAT(LuaError("camera:CameraLookAt(true, 1, 0)"), HasSubstr("index -1"));
}

TEST_F(CameraTest, SwitchesShowOneVirtualCameraAndTheBrainBlendsToIt) {
    camera.VirCamerasInit(nullptr);
    EXPECT_EQ(camera.fromCamera, VirtualCamera("CM_Start"));
    EXPECT_FALSE(VirtualCamera("CM_Default")->IsActiveSelf());
    // The brain needs a frame to carry the fight camera to the place of CM_Start.
    RunFrames(1);
    SceneObject& fight = camera.FightCamera->Owner();
    EXPECT_THAT(fight.Position(), IsNear(Vector3(0, 0, -400)));

    // A first switch to the camera that is on leaves it on.
    camera.FightCamera2Camera(0);
    EXPECT_TRUE(VirtualCamera("CM_Start")->IsActiveSelf());

    // The blend lasts 0.5 s from here on, which sets the waits below: one frame and 0.24 s is
    // about half the way, and 0.3 s more is past its end.
    camera.ChangeBlendTime(0);
    camera.ChangeBlendTime(5);
    EXPECT_FLOAT_EQ(fight.GetComponent<CameraBrain>()->defaultBlend, 0.5f);
    // The name is built with the arguments turned round: 3 and 2 with true give CM_Left[2,0,3].
    // The switch is made in the next frame, so the camera is still off straight after the call.
    camera.MoveToCharacter(3, 2, true);
    EXPECT_FALSE(VirtualCamera("CM_Left[2,0,3]")->IsActiveSelf());
    RunFrames(1);
    EXPECT_TRUE(VirtualCamera("CM_Left[2,0,3]")->IsActiveSelf());
    EXPECT_FALSE(VirtualCamera("CM_Start")->IsActiveSelf());
    RunSeconds(0.24);
    const float halfway = fight.Position().x;
    // The way runs from x = 0 to x = -140, so its middle is near -70. The wide range allows for
    // the easing and the frame steps.
    EXPECT_LT(halfway, -40);
    EXPECT_GT(halfway, -100);
    RunSeconds(0.3);
    EXPECT_THAT(fight.Position(), IsNear(Vector3(-140, 30, -300)));

    // One delay serves the next switch only.
    camera.AddDelay(0.5f);
    // The delay is used up by the switch to 1, so the later switch to 2 happens first. CM_Default
    // is the target after one frame, and CM_RoundEnd takes over when the 0.5 s have passed.
    camera.MoveToCamera(1);
    camera.MoveToCamera(2);
    RunFrames(1);
    EXPECT_EQ(camera.TargetCamera, VirtualCamera("CM_Default"));
    RunSeconds(0.5);
    EXPECT_EQ(camera.TargetCamera, VirtualCamera("CM_RoundEnd"));
    EXPECT_FALSE(VirtualCamera("CM_Default")->IsActiveSelf());

    SetGlobal("camera", Handle<CMgrCamera>(camera));
    EXPECT_THAT(LuaError("camera:FightCamera2Camera(9)"), HasSubstr("no virtual camera 9"));
    EXPECT_THAT(LuaError("camera:FightCharacter2Character(1, 1, true)"),
                HasSubstr("CM_Left[1,0,1]"));
}

TEST_F(CameraTest, ShakesOfTheVirtualCameraFallBackToTheLastSwitchedTo) {
    camera.VirCamerasInit(nullptr);
    const Handle<NotedStageView> view = AddUnitView(false, 2);
    view->roleData->ResizeShakes(2);
    // The shake delayed by 0.2 s lasts 0.3 s and ends at 0.5 s, so the 0.6 s run below outlasts
    // both. The camera must then be back at no rotation.
    view->roleData->Shake_Dlay[1] = 0.2f;
    view->roleData->Shake_Dur.Items() = {0.3f, 0.3f};
    view->roleData->Shake_Stg.Items() = {10, 10};
    view->roleData->Shake_X.Items() = {5, 5};
    camera.Lua_CameraShake(view);
    RunFrames(2);
    EXPECT_TRUE(camera.Tw_CameraShake.IsAlive());
    SceneObject& start = *VirtualCamera("CM_Start");
    EXPECT_GT(glm::length(start.LocalEulerAngles()), 0.01f);
    RunSeconds(0.6);
    EXPECT_LT(glm::length(start.LocalEulerAngles()), 0.01f);

    // With no live virtual camera, the one last switched to shakes.
    camera.FightCamera2Camera(2);
    VirtualCamera("CM_Default")->SetActive(false);
    camera.VirtualCameraShake_C(0, 0.3f, 10, 0, 0, 5, 0);
    RunFrames(2);
    EXPECT_GT(glm::length(VirtualCamera("CM_Default")->LocalEulerAngles()), 0.01f);

    // This stands last because the shakes above need the brain; without one the call throws.
    camera.FightCamera->Owner().GetComponent<CameraBrain>()->DestroyNow();
    EXPECT_THROW(camera.VirtualCameraShake_C(0, 0.3f, 10, 0, 0, 5, 0), Error);
}

TEST_F(CameraTest, TheTestModePlaysItsListsAndWritesThemOut) {
    const Handle<NotedStageView> view = AddUnitView(false, 2);
    SetGlobal("camera", Handle<CMgrCamera>(camera));
    Lua("camera.IsTestModl = true camera.yanchi = {15, 30} camera.shijian = {0.25, 0.5} "
        "camera.cishu = {10, 12} camera.fanwei = {90, 45} "
        "camera.DOShakeRoV3 = {Engine.Vector3(1, 2, 3), Engine.Vector3(0.5, 0, 0)}");
    // The arguments are all zero, so the hits can only come from the lists set above. The first
    // hit falls between 0.48 s and 0.52 s, so the 15 in `yanchi` means half a second.
    camera.CameraShake_C(0, 0, 0, 0, 0, 0, 0, Views{view});
    RunSeconds(0.48);
    EXPECT_EQ(view->calls, "");
    RunSeconds(0.04);
    EXPECT_EQ(view->calls, "HitNew;");
    RunSeconds(1.0);
    EXPECT_EQ(view->calls, "HitNew;HitNew;");
    // Each shake is written as its `yanchi`, `shijian`, `cishu` and `fanwei` followed by x, y and
    // z, joined by underscores, with a comma between shakes.
    EXPECT_EQ(camera.string_Shake, "15_0.25_10_90_1_2_3,30_0.5_12_45_0.5_0_0");
    camera.IsTestModl = false;
}

TEST_F(CameraTest, HitFlashAndExCamera) {
    // The flash starts at full strength within the call, before any frame has run, and fades to
    // zero in 0.4 s. Its object stays active, only transparent.
    camera.CameraRed(0, 0.6f, 0.4f);
    EXPECT_FLOAT_EQ(camera.IMG_BeHitRed->color.a, 0.6f);
    RunSeconds(0.42);
    EXPECT_FLOAT_EQ(camera.IMG_BeHitRed->color.a, 0);
    EXPECT_TRUE(camera.IMG_BeHitRed->Owner().IsActiveSelf());

    camera.OpenExCamera(2);
    RunSeconds(0.32);
    EXPECT_TRUE(camera.ExAnimationCamera->Owner().IsActiveSelf());
    EXPECT_FLOAT_EQ(camera.ExAnimationCamera->fieldOfView, 20);
    // About 2.1 s after opening, the camera has switched itself off and its field of view is back
    // from 20 to 35.
    RunSeconds(1.8);
    EXPECT_FALSE(camera.ExAnimationCamera->Owner().IsActiveSelf());
    EXPECT_FLOAT_EQ(camera.ExAnimationCamera->fieldOfView, 35);
    EXPECT_FALSE(camera.FightCamera->Owner().Child(5)->IsActiveSelf());
}

TEST_F(CameraTest, ClosingTheOutlineEndsEveryUnitsOutline) {
    const Handle<NotedStageView> view = AddUnitView(true, 1);
    // A child of the left root without a view, which closing the outlines has to pass over.
    SceneObject::Create("NoView", *CKQBattleMgr::LeftRoot);
    camera.StartStrokeCamera(255, 0, 0);
    camera.CloseStrokeCamera();
    EXPECT_FALSE(camera.M_PartStroke->IsEnabled());
    EXPECT_FALSE(camera.BloomCamera->Owner().IsActiveSelf());
    EXPECT_EQ(view->calls, "EndStroke;");
    camera.Es(0.3f, view);
    RunSeconds(0.32);
    EXPECT_EQ(view->calls, "EndStroke;SetStroke;");
    EXPECT_EQ(camera._Parameter._ListSleRoleS.Count(), 1);
}

TEST_F(CameraTest, TheReturnTurnsTheCameraBackAndNotesItsPath) {
    const Handle<NotedStageView> faded = AddUnitView(true, 1);
    SceneObject& fight = camera.FightCamera->Owner();
    fight.SetLocalEulerAngles({0, 20, 0});
    camera.P0 = camera.P1 = Vector3(7);
    // The scale of 2 holds only during the call, so it affects what CamerNormal works out at once
    // and not the wait below.
    Time::SetScale(2);
    camera.CamerNormal(0, 0.1f);
    Time::SetScale(1);
    EXPECT_THAT(camera.P0, IsNear(Vector3(7)));  // shorter than the least move time
    EXPECT_THAT(camera.P1, IsNear(Vector3(7)));
    EXPECT_THAT(camera.P2, IsNear(camera.GetCameraNomalPos()));
    // The unit was never faded here, yet the return still asks its view to fade back in.
    EXPECT_EQ(faded->calls, "SetFade(false, 0.2, 1);");
    RunSeconds(0.15);
    EXPECT_LT(glm::length(fight.LocalEulerAngles()), 0.01f);
}

// Runs on a wide screen of 2340 x 1080; the texture sizes and the tap position below follow from
// it.
class UtilityTest : public StageTest {
protected:
    UtilityTest() : StageTest(2340, 1080) {}
};

TEST_F(UtilityTest, AspectPresetsAndKeptRenderTextures) {
    // 2340 x 1080 is wider than 16:9, so both components read from the wide end.
    const Handle<SceneObject> object = Spawn(R"({"components": [{"type": "Camera"},
        {"type": "Camera3DFill", "LerpFov": true, "FOV_4_3": 60, "FOV_16_9": 50, "FOV_21_9": 40},
        {"type": "Camera3DFix", "LerpFov": false, "LerpPostion": true,
         "Postion_4_3": [0, 0, 8], "Postion_16_9": [0, 0, 4]}]})");
    // Height over width, placed between 9/21 and 9/16: 0.4615 gives t of about 0.246, and so a
    // field of view near 42.5.
    const float t = (1080.0f / 2340 - 0.42857143f) / (0.5625f - 0.42857143f);
    EXPECT_NEAR(object->GetComponent<Camera>()->fieldOfView, 40 + 10 * t, 1e-3f);
    EXPECT_THAT(object->LocalPosition(), IsNear(Vector3(0, 0, 4)));
    // 2340 x 1080 is 19.5:9, still below the ratio of 21, so the nearer place holds here too.
    EXPECT_THAT(camera.GetCameraNomalPos(), IsNear(Vector3(0, 0, -500)));

    const Handle<Camera> eye = object->GetComponent<Camera>();
    const Ref<RenderTexture> half = CameraHelp::GetCameraRT("eye", eye, 0.5f, 0, 0);
    EXPECT_EQ(std::pair(half->Width(), half->Height()), std::pair(1170, 540));
    // The name alone is the key: a second request gets the kept texture, whatever scale and size
    // it asks for. Only DestroyCameraRT makes room for a new one.
    EXPECT_EQ(CameraHelp::GetCameraRT("eye", eye, 1, 64, 64), half);
    CameraHelp::DestroyCameraRT("eye");
    EXPECT_NE(CameraHelp::GetCameraRT("eye", eye, 1, 64, 64), half);
    CameraHelp::DestroyCameraRT("eye");
    EXPECT_FALSE(CameraHelp::CaptureCamera(nullptr));
    const Ref<RenderTexture> own = CameraHelp::GetCameraRT("own", eye, 1, 8, 8);
    const Ref<Texture> captured = CameraHelp::CaptureCamera(Array<Handle<Camera>>(List{eye}));
    EXPECT_EQ(std::pair(captured->Width(), captured->Format()),
              std::pair(2340, TextureFormat::Rgb));
    EXPECT_FALSE(eye->targetTexture) << "a capture leaves the camera drawing to the screen";
    // The capture cleared the camera's target. Asking for the kept texture again sets it once
    // more, which the check after RenderCameras relies on.
    CameraHelp::GetCameraRT("own", eye, 1, 8, 8);
    const Ref<RenderTexture> rendered = CameraHelp::RenderCameras(Array<Handle<Camera>>(List{eye}));
    EXPECT_NE(rendered, own);
    EXPECT_EQ(eye->targetTexture, own) << "a render of several cameras gives the targets back";
    EXPECT_FALSE(CKQInput::RayGetCAnimation(100, 100));
}

TEST_F(UtilityTest, FollowersSnapWithoutDampingAndVibrationsShakeAndSettle) {
    const Handle<SceneObject> target = SceneObject::Create("Target");
    const Handle<SceneObject> follower = Spawn(R"({"position": [0, 10, -10]})");
    follower->AddComponent<CameraFollow>([&](CameraFollow& follow) {
        follow.target = target;
        follow.damping = 0;
    });
    // This frame runs before the target moves, so the follower starts from its offset of (0, 10,
    // -10). With no damping it then covers the whole step in one frame.
    RunFrames(1);
    target->SetPosition({5, 0, 0});
    RunFrames(1);
    EXPECT_THAT(follower->Position(), IsNear(Vector3(5, 10, -10)));
    EXPECT_THAT(follower->LocalEulerAngles(), IsNear(Vector3(0)));

    const Handle<SceneObject> shaken = Spawn(R"({"position": [1, 2, 3], "components": [
        {"type": "Camera"}, {"type": "Vibration", "mycamera": ".", "Yanchi": 0.1,
                             "ShiChang": 0.2}]})");
    // The shake runs from 0.1 s to 0.3 s: 0.14 s falls inside it and 0.34 s after it, when the
    // first position must be restored. Setting ISpaly plays it again.
    RunSeconds(0.14);
    EXPECT_GT(glm::distance(shaken->Position(), Vector3(1, 2, 3)), 0.01f);
    RunSeconds(0.2);
    EXPECT_THAT(shaken->Position(), IsNear(Vector3(1, 2, 3)));
    shaken->GetComponent<Vibration>()->ISpaly = true;
    RunSeconds(0.14);
    EXPECT_GT(glm::distance(shaken->Position(), Vector3(1, 2, 3)), 0.01f);
}

TEST_F(UtilityTest, ATappedHudTextReachesTheScriptsAsItStands) {
    Lua("EID = {Click_SelectSkin = 12} Event = {Go = function(id, text) got = id .. ':' .. text "
        "end}");
    // The text holds a quote and a piece of Lua. Pasted into a chunk it would end the string and
    // run, so getting it back unchanged shows that it was passed as a value.
    const Handle<SceneObject> tapped = Spawn(R"json({"name": "Skin", "layer": "Hud",
        "position": [0, 0, 0], "scale": 100,
        "components": [{"type": "BoxCollider"}, {"type": "Text", "text": "it's'..os.exit()"}]})json");
    camera.FightCamera->Owner().AddComponent<CameraDrag>()->RayCast = true;
    Input& input = Service<Input>();
    // The middle of the screen, where the object at the origin is seen.
    input.Push(input::MouseMove{{1170, 540}});
    input.Push(input::MousePress{MouseButton::Left, true});
    RunFrames(3);
    EXPECT_EQ(Eval<std::string>("got"), "12:it's'..os.exit()");
    EXPECT_TRUE(tapped);
}

}  // namespace
}  // namespace tactics
