/*
 * Checks the calls through which scripts drive the chapter globe, small UI animations and the unit
 * panel, in a scene with a camera, colliders and a pointer. SetGlobe finds the globe's parts by
 * their names and must come before markers, picks, spins and lines. Much of the state is held in
 * class-level members of CKQUIMgr and UnitPanel, so it can outlast a test unless it is set anew.
 * The timed calls run as routines and need the bridge component, which sits on the stage's own
 * object.
 */
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/globe/ui_bridge.h"
#include "battle_stage/hud/unit_panel.h"
#include "platform/scene/scene.h"
#include "platform/ui/controls/slider.h"
#include "stage/stage_fixture.h"

namespace tactics {

/// The stage's scene with the chapter globe beside it: a camera 5 units in front of a globe of
/// radius 1.7, and a marker template with a box of 4 units to a side (0.2 once placed).
class GlobeTests : public StageTest {
protected:
    GlobeTests() {
        // Destroying the stage's object therefore takes this bridge with it, which two tests rely
        // on.
        bridge = stage->Owner().AddComponent<CKQUIMgr>();
        // The names are what the code under test looks for. "Terrestrial Globe" starts outside
        // GlobeRotX, and the set-up routine is what moves it there.
        Spawn(R"json({"name": "Globe", "children": [
            {"name": "Terrestrial Globe Camera", "position": [0, 0, -5],
             "components": [{"type": "Camera", "fieldOfView": 40}]},
            {"name": "GlobeRotX", "children": [
                {"name": "Terrestrial Globe (1)", "children": [{"name": "TerrestrialGlobeRot"}]}]},
            {"name": "Terrestrial Globe"},
            {"name": "Screen", "components": [{"type": "RawImage"}]}]})json");
        // Kept 50 units up, far outside the globe camera's view, so that a ray meets placed
        // markers and not the template.
        marker = Spawn(R"({"name": "Marker", "position": [0, 50, 0], "scale": 4,
            "components": [{"type": "BoxCollider"}], "children": [{"name": "Flag"}]})");
        RunFrames(1);
        CKQUIMgr::ChapterPrefab = marker;  // in place of the built-in one
    }
    // These functions are class-level and would carry over into the next test, where a missing one
    // is expected to be an error.
    ~GlobeTests() override {
        UnitPanel::m_LuaFunction_UpdataTopValue = nullptr;
        UnitPanel::m_LuaFunction_UpdataTopValue_Base = nullptr;
        UnitPanel::m_LuaFunction_TopIconAdd = nullptr;
        UnitPanel::m_LuaFunction_TopIconDel = nullptr;
        UnitPanel::m_LuaFunction_IconTime = nullptr;
    }

    void SetGlobe() { CKQUIMgr::SetGlobe(FindObject("Screen")->GetComponent<RawImage>()); }
    static Handle<SceneObject> Picked() { return CKQUIMgr::SleGo; }
    static Handle<SceneObject> MarkerRoot() { return CKQUIMgr::GlobeRot; }
    /// Points at where `object` is seen through the globe camera.
    void PointAtThroughGlobe(const SceneObject& object) {
        // Uses the globe's camera and not the fight camera, then drops the depth to get a pointer
        // position.
        PointAt(Vector2(CKQUIMgr::GlobeCamera->WorldToScreenPoint(object.Position())));
    }

    Handle<CKQUIMgr> bridge;
    Handle<SceneObject> marker;
};

namespace {

TEST_F(GlobeTests, MarkersSitOnTheGlobeByLatitudeAndLongitude) {
    SetGlobe();
    // Latitude lifts towards +y and longitude turns from +z towards +x, at radius 1.7. Longitude
    // 180 thus gives z -1.7, the side facing the camera at z -5, which the later tests use.
    const struct {
        float lat, lon;
        Vector3 expected;
    } cases[] = {{0, 0, {0, 0, 1.7f}}, {90, 0, {0, 1.7f, 0}}, {0, 90, {1.7f, 0, 0}}};
    for (const auto& c : cases) {
        // The three markers share one name, so names need not be unique.
        const Handle<SceneObject> placed = CKQUIMgr::CreatChapterGo("3", c.lat, c.lon, {});
        EXPECT_THAT(placed->LocalPosition(), IsNear(c.expected));
        EXPECT_EQ(placed->Parent(), MarkerRoot());
        EXPECT_EQ(placed->Name(), "3");
        EXPECT_THAT(placed->LocalScale(), IsNear(Vector3(0.05f)));
        // The layer has to reach the children as well, hence the look at the flag and not at the
        // marker itself.
        EXPECT_EQ(placed->Child(0)->Layer(), LayerByName("BG"));
    }
    CKQUIMgr::ClearChapterGo();
    // The markers go at the end of the frame, so they are counted one frame later.
    RunFrames(1);
    EXPECT_EQ(MarkerRoot()->ChildCount(), 0);
}

TEST_F(GlobeTests, PickingAMarkerWithARealRay) {
    // Asked before SetGlobe, while there is no globe camera to cast a ray from.
    EXPECT_THAT(LuaError("Game.CKQUIMgr.ClickGlobe()"), HasSubstr("globe camera"));
    SetGlobe();
    // Both face the camera, one above the other.
    const Handle<SceneObject> seven = CKQUIMgr::CreatChapterGo("7", 0, 180, {});
    const Handle<SceneObject> named = CKQUIMgr::CreatChapterGo("Paris", 30, 180, {});
    RunFrames(1);

    PointAtThroughGlobe(*seven);
    EXPECT_EQ(Eval<std::string>("Game.CKQUIMgr.ClickGlobe()"), "7");
    EXPECT_EQ(Picked(), seven);

    PointAtThroughGlobe(*named);
    // A name that is no number is answered with "0", yet the marker is still picked.
    EXPECT_EQ(CKQUIMgr::ClickGlobe(), "0");
    EXPECT_EQ(Picked(), named);

    PointAt({5, 5});
    // A miss also answers "0" but leaves the last pick in place, so the answer alone does not tell
    // a hit from a miss.
    EXPECT_EQ(CKQUIMgr::ClickGlobe(), "0");
    EXPECT_EQ(Picked(), named);

    // The globe's camera draws into a texture of the screen's size, which the image shows.
    EXPECT_TRUE(CKQUIMgr::GlobeCamera->targetTexture);
    // The width is the fixture's default of 1280.
    EXPECT_EQ(CKQUIMgr::GlobeCamera->targetTexture->Width(), 1280);
    EXPECT_EQ(FindObject("Screen")->GetComponent<RawImage>()->texture.Get(),
              CKQUIMgr::GlobeCamera->targetTexture.Get());
}

TEST_F(GlobeTests, TheSetUpRoutineTiltsTheGlobeUnlessStopped) {
    SetGlobe();
    // Long enough for the set-up routine to finish; the stopped run below waits even longer to
    // show that nothing happens.
    RunSeconds(2.9);
    EXPECT_EQ(FindObject("Terrestrial Globe")->Parent()->Name(), "GlobeRotX");
    EXPECT_THAT(FindObject("GlobeRotX")->LocalPosition(),
                IsNear(Vector3(0.00208768f, 3.217212f, 0.000221946f)));
    CKQUIMgr::SetGlobe_X(90);
    // The tolerance is wider because angles read back from a rotation are least exact near 90
    // degrees.
    EXPECT_THAT(FindObject("GlobeRotX")->LocalEulerAngles(), IsNear(Vector3(90, 0, 0), 0.05f));

    // Taken out again, since otherwise the globe would still be under GlobeRotX from the first run
    // and stopping the routine would prove nothing.
    FindObject("Terrestrial Globe")->SetParent(nullptr);
    SetGlobe();
    CKQUIMgr::StopGlobeInit();
    RunSeconds(3);
    EXPECT_FALSE(FindObject("Terrestrial Globe")->Parent());

    // Setting the globe up again and again leaves one texture for it.
    const int textures = RenderTexture::LiveCount();
    for (int i = 0; i < 10; ++i) {
        SetGlobe();
        RunFrames(1);
    }
    EXPECT_LE(RenderTexture::LiveCount(), textures + 1);

    // A scene without the globe is an error to the script.
    FindObject("Terrestrial Globe Camera")->DestroyNow();
    // The camera is already gone too, yet the error names the image, so the argument is checked
    // before the scene is searched.
    EXPECT_THAT(LuaError("Game.CKQUIMgr.SetGlobe(nil)"), HasSubstr("image"));
    EXPECT_THAT(
        LuaError("Game.CKQUIMgr.SetGlobe(Engine.Find('Screen'):GetComponent(Engine.RawImage))"),
        HasSubstr("Terrestrial Globe Camera"));
}

TEST_F(GlobeTests, SpinsAndTurnsOfTheGlobe) {
    SetGlobe();
    SceneObject& globe = *CKQUIMgr::Globe;
    CKQUIMgr::SetGlobe_Z(30);
    EXPECT_THAT(globe.LocalEulerAngles(), IsNear(Vector3(0, 0, 30), 0.05f));
    // The angle is a turn relative to the current one: halfway through, 30 + 10 = 40.
    CKQUIMgr::SetGlobe_Z_Dt(20, 1);
    RunSeconds(0.5);
    EXPECT_NEAR(globe.LocalEulerAngles().z, 40, 1);
    // Starts from the 40 reached so far and ends at 0. Had the first spin run to its end at 50,
    // this would stop at 10.
    CKQUIMgr::SetGlobe_Z_Dt(-40, 1);  // the first spin stops where it is
    RunSeconds(1.1);
    EXPECT_NEAR(globe.LocalEulerAngles().z, 0, 0.5f);
    CKQUIMgr::SetLookAt(60, 0.5f, 1);
    RunSeconds(0.6);
    EXPECT_THAT(globe.LocalEulerAngles(), IsNear(Vector3(0, 0, 60), 0.05f));
}

TEST_F(GlobeTests, ALineIsReplacedOnlyForAnotherEndPoint) {
    SetGlobe();
    const Handle<SceneObject> seven = CKQUIMgr::CreatChapterGo("7", 0, 180, {});
    RunFrames(1);
    PointAtThroughGlobe(*seven);
    // SetLine takes no marker; it draws to the one picked last, so a pick has to come first.
    CKQUIMgr::ClickGlobe();
    const Handle<SceneObject> line = Spawn(R"({"name": "Line", "active": false,
        "components": [{"type": "RectTransform"}, {"type": "Image"}]})");
    const Handle<RectTransform> rect = line->GetComponent<RectTransform>();

    CKQUIMgr::SetLine(rect, 4, 100, 100, 1, 1);
    // Copied, because the next SetLine puts its own routine into the same member.
    const Routine first = CKQUIMgr::_SetLine;
    CKQUIMgr::SetLine(rect, 4, 100, 100, 1, 1);
    const Routine second = CKQUIMgr::_SetLine;
    EXPECT_TRUE(first.IsRunning());
    // Another end point stops the last line begun, and only that.
    CKQUIMgr::SetLine(rect, 4, 100, 100, 2, 2);
    EXPECT_FALSE(second.IsRunning());
    EXPECT_TRUE(first.IsRunning());

    RunSeconds(0.5);
    EXPECT_TRUE(line->IsActiveSelf());
    // The pivot changes while the line is drawn: 1, 0 at this point and 0, 1 at the end.
    EXPECT_THAT(rect->Pivot(), IsNear(Vector2(1, 0)));
    RunSeconds(0.4);
    const Vector3 target = CKQUIMgr::GlobeCamera->WorldToScreenPoint(seven->Position());
    // The finished line's x scale equals the distance in pixels from the start point 100, 100 to
    // the marker on the screen.
    EXPECT_NEAR(line->LocalScale().x, glm::length(Vector2(target) - Vector2(100, 100)), 0.01f);
    EXPECT_THAT(rect->Pivot(), IsNear(Vector2(0, 1)));
}

TEST_F(GlobeTests, DelayedShowsHidesAndScalePops) {
    const Handle<SceneObject> a = SceneObject::Create("A"), b = SceneObject::Create("B");
    // The object is switched off at once even for a delay of 0 and comes back with the next frame.
    CKQUIMgr::SetDelayShow(a, 0);
    EXPECT_FALSE(a->IsActiveSelf());
    RunFrames(1);
    EXPECT_TRUE(a->IsActiveSelf());

    CKQUIMgr::SetDelayHid(a, 0.5f);
    RunSeconds(0.6);
    EXPECT_FALSE(a->IsActiveSelf());

    b->SetActive(false);
    // Waits 0.5 s, then shows the object and scales it from 0 to 2 over another 0.5 s. At 0.6 s it
    // is still growing, and at 1.2 s the last argument has had it destroyed.
    CKQUIMgr::SetUIDoScaleXYZ(b, 0.5f, 0.5f, 1, 0, 0, 0, 2, 2, 2, true);
    RunSeconds(0.6);
    EXPECT_TRUE(b->IsActiveSelf());
    EXPECT_LT(b->LocalScale().x, 2);
    RunSeconds(0.6);
    // A handle to a destroyed object tests as false.
    EXPECT_FALSE(b);

    const Handle<SceneObject> c = SceneObject::Create("C");
    // Takes x and y alone, so z keeps its scale of 1.
    CKQUIMgr::SetUIDoScale(c, 0, 0.2f, 1, 0.5f, 0.5f, 3, 4);
    RunSeconds(0.3);
    EXPECT_THAT(c->LocalScale(), IsNear(Vector3(3, 4, 1)));

    // DelayDoFade with no time does nothing, else fades and destroys.
    const Handle<SceneObject> faded =
        Spawn(R"({"name": "Faded", "components": [{"type": "RectTransform"}, {"type": "Image"}]})");
    // Must come first, since the second call destroys the object.
    CKQUIMgr::DelayDoFade(0, faded->GetComponent<RectTransform>());
    RunSeconds(0.2);
    EXPECT_TRUE(faded);
    CKQUIMgr::DelayDoFade(0.3f, faded->GetComponent<RectTransform>());
    RunSeconds(0.15);
    EXPECT_LT(faded->GetComponent<Image>()->color.a, 1);
    RunSeconds(0.3);
    EXPECT_FALSE(faded);

    // After the stage is gone a timed step is an error to the script, not a crash.
    stage->Owner().DestroyNow();
    EXPECT_THAT(LuaError("Game.CKQUIMgr.SetDelayHid(Engine.Find('C'), 1)"), HasSubstr("KQMgr"));
}

TEST_F(GlobeTests, ObjectHelpers) {
    const Handle<SceneObject> root = Spawn(R"({"name": "Root", "children": [
        {"name": "First", "children": [{"name": "Inner", "children": [{"name": "Target"}]}]},
        {"name": "Target", "position": [1, 0, 0]}]})");
    // Two objects carry this name. The search goes down into the first child before it looks at
    // the second, so the deeper one wins.
    EXPECT_EQ(CKQUIMgr::GetSunUseName(root, "Target")->Parent()->Name(), "Inner");
    EXPECT_FALSE(CKQUIMgr::GetSunUseName(root, "Nothing"));

    // Switched off so that the copy can be seen to come out active, under the plain name of its
    // source.
    root->Child(0)->SetActive(false);
    const Handle<SceneObject> copy = CKQUIMgr::CreatGo(root->Child(0), root->Child(1));
    EXPECT_EQ(copy->Name(), "First");
    EXPECT_TRUE(copy->IsActiveSelf());
    EXPECT_EQ(copy->Parent(), root->Child(1));

    const Handle<SceneObject> rect =
        Spawn(R"({"name": "Rect", "components": [{"type": "RectTransform"}]})");
    const Handle<RectTransform> transform = rect->GetComponent<RectTransform>();
    CKQUIMgr::SetUIPos(transform, 1, 2, 3);
    CKQUIMgr::SetUIPos_Y(transform, 5);
    // The move is relative and leaves the earlier settings as its start: x 1 + 10 = 11, y 5 + 0 =
    // 5, z 3 + 1 = 4.
    CKQUIMgr::SetUIMove(transform, 10, 0, 1, 0.2f, 1, 0.1f);
    RunSeconds(0.4);
    EXPECT_THAT(transform->AnchoredPosition(), IsNear(Vector2(11, 5)));
    EXPECT_NEAR(rect->LocalPosition().z, 4, 1e-3f);

    const Handle<SceneObject> slider = Spawn(R"({"name": "Slider", "components": [
        {"type": "RectTransform"}, {"type": "Slider"}]})");
    Lua("seen = {} Game.CKQUIMgr.LuaAddListening(function(v) seen[#seen + 1] = v end, "
        "Engine.Find('Slider'))");
    slider->GetComponent<Slider>()->SetValue(0.25f);
    // 0.25 has an exact float value, so it survives the trip through the script unchanged.
    EXPECT_EQ(Eval<float>("seen[1]"), 0.25f);
}

TEST_F(GlobeTests, HpOneSwitchesAndThePanelBridge) {
    // Set outside a battle, a switch waits for one.
    bridge->SetLeftHpOne = true;
    RunFrames(2);
    EXPECT_TRUE(bridge->SetLeftHpOne);
    const Handle<CKQBattleLoop> battle =
        SceneObject::Create("Battle")->AddComponent<CKQBattleLoop>();
    for (const int id : {1, 2}) {
        const Handle<Unit> unit = SceneObject::Create("Unit")->AddComponent<Unit>();
        unit->m_GameID = id;
        unit->m_HP = 50;
        battle->AllRole.Add(id, unit);
        (id == 1 ? battle->m_LeftTeam : battle->m_RightTeam).Add(unit);
    }
    // One request is carried out per frame, left before right, which is why the right unit still
    // has 50 after the first frame.
    bridge->SetLeftHpOne = bridge->SetRightHpOne = true;
    RunFrames(1);
    EXPECT_EQ(battle->m_LeftTeam[0]->m_HP, 1);
    EXPECT_EQ(battle->m_LeftTeam[0]->m_BaseHPmax, 1);
    EXPECT_EQ(battle->m_RightTeam[0]->m_HP, 50);
    RunFrames(1);
    EXPECT_EQ(battle->m_RightTeam[0]->m_HP, 1);
    EXPECT_FALSE(bridge->SetLeftHpOne || bridge->SetRightHpOne);

    // The bridge's calls need their functions.
    EXPECT_THAT(LuaError("Game.CKQUIMgr.IconTime()"), HasSubstr("IconTime"));
    // All seven values have to arrive in order; the fourth is 0.5, as scripts count from 1.
    Lua(R"(got = {}
        Game.CKQUIMgr.SetFuc_UpdataTopValue(function(...) got.value = {...} end)
        Game.CKQUIMgr.SetFuc_TopIconAdd(function(i, name, turn) got.add = name .. turn end)
        Game.CKQUIMgr.UpdataTopValue(10, 20, 30, 0.5, 0.25, 1.5, 7)
        Game.CKQUIMgr.TopIconAdd(0, 'fire', 3))");
    EXPECT_EQ(Eval<int>("#got.value"), 7);
    EXPECT_EQ(Eval<float>("got.value[4]"), 0.5f);
    EXPECT_EQ(Eval<std::string>("got.add"), "fire3");

    // An id that no unit has leaves no display selected.
    CKQUIMgr::SetUiTop(99);
    EXPECT_EQ(Eval<int>("#got.value"), 7);
}

TEST_F(GlobeTests, ReadingTheInstanceKeepsKQMgrAcrossScenes) {
    // The stage's scene is kept already, for its cameras; this one is in the active scene.
    stage->Owner().DestroyNow();
    const Handle<SceneObject> holder = SceneObject::Create("Holder");
    const Handle<CKQUIMgr> found = SceneObject::Create("KQMgr", *holder)->AddComponent<CKQUIMgr>();
    Scene& kept = Service<Scenes>().Kept();
    EXPECT_EQ(CKQUIMgr::GetScene_X(), 1280);  // a class-level member does not go through it
    EXPECT_NE(&holder->GetScene(), &kept);
    EXPECT_EQ(Eval<Handle<CKQUIMgr>>("Game.CKQUIMgr.Instance"), found);
    // The component sits on a child, but the whole tree is kept, so it is the root that changes
    // scene.
    EXPECT_EQ(&holder->GetScene(), &kept);

    // Removes the component and leaves the object named KQMgr, so the name alone is not enough to
    // give an instance.
    found->DestroyNow();
    EXPECT_FALSE(CKQUIMgr::Instance());
    EXPECT_THAT(TakeLog(LogLevel::Error), HasSubstr("KQMgr"));
}

}  // namespace
}  // namespace tactics
