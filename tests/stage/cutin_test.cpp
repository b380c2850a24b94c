/*
 * Checks how the stage hides, grabs and brings back unit views around a cut-in, and how the
 * background behaves. A stub movie supplies the effect name and the flip flag, while a battle
 * state holds the units in two teams. The views note the calls made on them, and taking those
 * notes empties them, so the next check covers just what came after. Much of the work runs in
 * timed routines, so the run times in the tests are chosen to fall just before or just after a
 * delay ends.
 */
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "platform/animation/followers.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "stage/stage_fixture.h"

namespace tactics {
namespace {

using testing::Not;

// Puts the four channels into a vector so that IsNear can compare a colour with a tolerance.
Vector4 Rgba(Color color) {
    return {color.r, color.g, color.b, color.a};
}

/// The EX movie player as the stage reads it.
class StubMovie : public ExMoviePlayer, public StageMovie {
public:
    // "Ex_3D" makes the stage hide things and "0" makes it leave them alone; a test changes this
    // for the members that take no name.
    std::string effectName = "Ex_3D";
    bool needFlip = false;

    void SetShowSprite() override {}
    void EndMirrorFlip() override {}
    std::string CurrentEffectName() const override { return effectName; }
    bool NeedFlip() const override { return needFlip; }
};

class CutInTest : public StageTest {
protected:
    // The size matters to the grab test, which turns percentages into pixels of 1920 by 1080.
    CutInTest() : StageTest(1920, 1080) {
        battle = SceneObject::Create("Battle")->AddComponent<CKQBattleLoop>();
        movie = SceneObject::Create("Movie")->AddComponent<StubMovie>();
        // Current is static and the stage reads the movie through it, so the destructor has to
        // reset it or the next test would start with this one's player.
        ExMoviePlayer::Current = movie;
        RunFrames(1);
    }
    ~CutInTest() override { ExMoviePlayer::Current = nullptr; }

    /// A view with its unit in the battle and in its side's team.
    Handle<NotedStageView> AddUnitView(bool isLeft, int gameId) {
        // View and unit point at each other, through MyAni and roleData, and the unit is filed
        // under its game id as well as in a team. The tests give each view an id of its own.
        const Handle<NotedStageView> view = AddView(isLeft, gameId);
        const Handle<Unit> unit = view->Owner().AddComponent<Unit>();
        unit->m_GameID = gameId;
        unit->MyAni = view;
        view->roleData = unit;
        const Handle<SceneObject> figure = SceneObject::Create("Figure", view->Owner());
        view->MyAnimation = figure->AddComponent<SkeletonAnimation>();
        figure->AddComponent<Billboard>();
        battle->AllRole.Add(gameId, unit);
        (isLeft ? battle->m_LeftTeam : battle->m_RightTeam).Add(unit);
        return view;
    }

    // The skeleton sits on a child of the view's object, so this is the object that carries the
    // billboard and gets turned, not the one that gets moved.
    static SceneObject& Figure(const Handle<NotedStageView>& view) {
        return view->MyAnimation->Owner();
    }

    static std::string TakeCalls(const Handle<NotedStageView>& view) {
        // Returns the notes and leaves an empty text behind in one step.
        return std::exchange(view->calls, "");
    }

    Handle<CKQBattleLoop> battle;
    Handle<StubMovie> movie;
};

TEST_F(CutInTest, HidingForACutInAndShowingAllAgain) {
    BuildGrids();
    const Handle<NotedStageView> attacker = AddUnitView(true, 1), boss = AddUnitView(false, 2);
    boss->IsWorldBoss = true;
    // Marks one left tile before the hide, so that the loop over the tiles below does not just
    // read untouched ones.
    stage->SetFloorStata(true, 1, 1, 10, 0);

    // Without a 3D effect nothing is hidden.
    stage->HidAll("0");
    stage->New_SetRoleUI(attacker, "0");
    stage->New_SetBGHid("0");
    EXPECT_TRUE(stage->M_UIRoot->IsActiveSelf());
    EXPECT_EQ(TakeCalls(attacker) + TakeCalls(boss), "");

    stage->HidAll("Ex_3D");
    EXPECT_FALSE(stage->M_UIRoot->IsActiveSelf());
    // The argument runs against the name: hiding passes false here, and ShowAll further down
    // passes true.
    EXPECT_EQ(TakeCalls(boss), "SetBossUIHid(false);");
    for (const Handle<CFloor>& tile : stage->LeftUIgrounds) {
        // A tile without a box has a null GoOcc, which counts as hidden.
        EXPECT_FALSE(tile->GoOcc && tile->GoOcc->IsActiveSelf());
    }

    // All views are faded and hidden first and the attacker is then shown again, so its notes hold
    // both halves. The order counts, because the last call decides what is seen.
    stage->New_SetRoleUI(attacker, "Ex_3D");
    EXPECT_EQ(TakeCalls(boss), "SetFadeNoTime(true);SetHid(true);SetFade(true, 0.1, 1);");
    EXPECT_EQ(TakeCalls(attacker),
              "SetFadeNoTime(true);SetHid(true);SetFade(true, 0.1, 1);"
              "SetHid(false);SetFadeNoTime(false);");

    stage->ShowAll();
    EXPECT_TRUE(stage->M_UIRoot->IsActiveSelf());
    EXPECT_EQ(TakeCalls(boss),
              "SetBossUIHid(true);SetFadeNoTime(false);SetHid(false);SetFade(false, 0.1, 1);");
    EXPECT_EQ(TakeCalls(attacker), "SetFadeNoTime(false);SetHid(false);SetFade(false, 0.1, 1);");

    // The movie's current row decides for the members that take no name.
    movie->effectName = "0";
    stage->SetRoleHid(attacker);
    EXPECT_EQ(TakeCalls(attacker), "");
}

TEST_F(CutInTest, AnEmptyRightTeamHasNoWorldBoss) {
    // With no right unit there is no first one to ask about being a world boss, yet the UI root
    // must still be hidden and restored.
    const Handle<NotedStageView> attacker = AddUnitView(true, 1);
    stage->HidAll("Ex_3D");
    stage->ShowAll();
    EXPECT_TRUE(stage->M_UIRoot->IsActiveSelf());
    // The attacker does get other notes from ShowAll, so this looks for the one call that must be
    // missing instead of comparing the whole text.
    EXPECT_THAT(TakeCalls(attacker), Not(HasSubstr("SetBossUIHid")));

    // Without a battle state the scripts get an error.
    battle->Owner().DestroyNow();
    EXPECT_THAT(LuaError("Game.CKQBattleMgr.Instance:HidAll('Ex_3D')"), HasSubstr("battle state"));
}

TEST_F(CutInTest, AGrabPutsTheTargetUnderTheHitAnchorOrAtAScreenPoint) {
    const Handle<Camera>& fight = camera.FightCamera;
    // Turns percentages of the screen into the place a grabbed view should take: 50, 50 is pixel
    // 960, 540, projected to depth 100, and the view then stands 235 lower in y.
    const auto under = [&](float x, float y) {
        const Vector3 p = fight->ScreenToWorldPoint({1920 * x / 100, 1080 * y / 100, 100});
        return Vector2(p.x, p.y - 235);
    };
    // A point of 0, 0 means none, so that view stays at 7, 8. A flip mirrors x about the middle of
    // the screen: 30 becomes 100 - 30 = 70, while y stays.
    const struct {
        const char* name;
        float x, y;
        bool flip;
        Vector2 expected;  // NaN: stays where it was
    } cases[] = {
        {"no point", 0, 0, false, Vector2(7, 8)},
        {"the centre", 50, 50, false, under(50, 50)},
        {"mirrored", 30, 50, true, under(70, 50)},
    };
    // Raised before use, so the three views get the ids 11 to 13.
    int id = 10;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Handle<NotedStageView> target = AddUnitView(false, ++id);
        target->Owner().SetPosition({7, 8, 9});
        // A turned figure makes the grab's reset of its rotation visible.
        Figure(target).SetLocalRotation(AngleAxis(30, {0, 1, 0}));
        movie->needFlip = c.flip;
        // Grab hands over the values and RealGrab starts the work. The billboard and the rotation
        // change at once, while the move waits for the 0.5 s.
        stage->Grab(0.5f, target, c.x, c.y, 1);
        stage->RealGrab();
        EXPECT_FALSE(Figure(target).GetComponent<Billboard>()->IsEnabled());
        EXPECT_EQ(Figure(target).LocalRotation(), Quaternion());
        // 0.4 s is still within the delay of 0.5 s; the 0.2 s after it bring the total to 0.6 s.
        RunSeconds(0.4);
        EXPECT_THAT(target->Owner().Position(), IsNear(Vector3(7, 8, 9)));
        RunSeconds(0.2);
        // The grab sets x and y; z keeps the 9 it had.
        EXPECT_THAT(target->Owner().Position(), IsNear(Vector3(c.expected, 9)));
        // Without the anchor a flip gives -1. Under the anchor, further down, the signs are the
        // other way round.
        EXPECT_EQ(target->Owner().LocalScale().x, c.flip ? -1 : 1);
    }

    // With the anchor, and the recovery list shown again.
    const Handle<NotedStageView> target = AddUnitView(false, 30), other = AddUnitView(false, 31);
    // Starts inactive, and BuffRoot starts active, so the first pass can see the grab show the one
    // and hide the other.
    const Handle<SceneObject> watch = SceneObject::Create("Watch_3D(Clone)", target->Owner());
    watch->SetSiblingIndex(0);
    watch->SetActive(false);
    target->BuffRoot = SceneObject::Create("BuffRoot", target->Owner());
    // From here on the anchor exists, and a target becomes its child even though the point passed
    // is 0, 0.
    stage->Q3dEffHitPos = SceneObject::Create("HitPos");
    stage->Q3dEffHitPos->SetPosition({100, 0, 0});
    stage->Clear_delayRecovery(1);
    // The list is filled once for both passes: the grab shows its views again but does not empty
    // it, so the second pass expects the same note.
    stage->AdddelayRecovery(other);
    for (const bool flip : {false, true}) {
        movie->needFlip = flip;
        TakeCalls(target);
        TakeCalls(other);
        stage->Grab(0, target, 0, 0, 1);
        stage->RealGrab();
        // Even with a delay of 0 the routine needs frames to run.
        RunFrames(2);
        EXPECT_EQ(target->Owner().Parent(), stage->Q3dEffHitPos);
        EXPECT_THAT(target->Owner().Position(), IsNear(Vector3(100, 0, 0)));
        EXPECT_THAT(target->Owner().LocalScale(), IsNear(Vector3(flip ? 1 : -1, 1, 1)));
        EXPECT_TRUE(watch->IsActiveSelf());
        EXPECT_FALSE(target->BuffRoot->IsActiveSelf());
        EXPECT_EQ(TakeCalls(target), "SetFadeNoTime(false);");
        EXPECT_EQ(TakeCalls(other), "SetHid(false);");
    }

    // A world boss, or a view that is gone, is not grabbed.
    target->IsWorldBoss = true;
    // The flag is up for this pair of calls only. The next pair starts a real grab, whose target
    // then goes away during its 0.5 s.
    stage->Grab(0, target, 50, 50, 1);
    stage->RealGrab();
    target->IsWorldBoss = false;
    stage->Grab(0.5f, target, 50, 50, 1);
    stage->RealGrab();
    RunFrames(1);
    target->Owner().DestroyNow();  // while the grab waits
    RunSeconds(0.6);
    // The waiting routine has to notice that its target is gone and end without an error.
    EXPECT_EQ(TakeUncaughtCount(), 0);
    // Starts once more with the destroyed target still stored from the last Grab.
    stage->RealGrab();
    RunFrames(2);
}

TEST_F(CutInTest, DelayedShowAndRecoveryTakeTheirLists) {
    const Handle<NotedStageView> a = AddUnitView(false, 1), b = AddUnitView(false, 2),
                                 c = AddUnitView(false, 3);
    // Switched off so that the delayed show can be seen to activate the object.
    a->Owner().SetActive(false);
    // The form with a time starts a new list with that delay; the form without one adds to the
    // current list.
    stage->DelayShow(1, a);
    stage->DelayShow(b);
    stage->RealDelayShow();
    // 0.9 s is short of the delay of 1 s, and 1.1 s is past it.
    RunSeconds(0.9);
    EXPECT_EQ(TakeCalls(a) + TakeCalls(b), "");
    RunSeconds(0.2);
    EXPECT_TRUE(a->Owner().IsActiveSelf());
    EXPECT_EQ(TakeCalls(a), "SetFadeNoTime(false);SetHid(false);");
    EXPECT_EQ(TakeCalls(b), "SetFadeNoTime(false);SetHid(false);");
    // Giving a time again replaces the list, so a and b must get no notes from this run.
    stage->DelayShow(2, c);
    stage->RealDelayShow();
    RunSeconds(2.1);
    EXPECT_EQ(TakeCalls(a) + TakeCalls(b), "");
    EXPECT_EQ(TakeCalls(c), "SetFadeNoTime(false);SetHid(false);");

    // A world boss first in the list shows nothing.
    c->IsWorldBoss = true;
    // Nothing was added since, so this run relies on the list still holding c.
    stage->RealDelayShow();
    RunSeconds(2.1);
    EXPECT_EQ(TakeCalls(c), "");

    // The recovery passes over views that are gone, and turns billboards back on.
    Figure(a).GetComponent<Billboard>()->SetEnabled(false);
    // Empties the list and sets the delay in one call, so it has to come before the views are
    // added.
    stage->Clear_delayRecovery(0.5f);
    stage->AdddelayRecovery(a);
    stage->AdddelayRecovery(b);
    stage->RealRecovery();
    // Goes away while the recovery waits its 0.5 s, so the routine meets a dead handle between
    // start and end.
    b->Owner().DestroyNow();
    RunSeconds(0.6);
    EXPECT_EQ(TakeCalls(a), "SetHid(true);Recovery(0.1, 1);");
    EXPECT_TRUE(Figure(a).GetComponent<Billboard>()->IsEnabled());
}

TEST_F(CutInTest, TheWhiteFlashAndTheDarkenedBackground) {
    const Handle<SpriteRenderer>& white = stage->M_WhiteScene;
    // The times add up from the start: 0.2 s to full white, held for 0.5 s until 0.7 s, then 0.3 s
    // of fading until 1 s. The checks fall at about 0.25 s (full), 0.85 s (fading) and 1.05 s
    // (hidden).
    stage->BlackScreen(0, 0.2f, 0.5f, 0.3f, 1);
    RunFrames(1);
    EXPECT_TRUE(white->Owner().IsActiveSelf());
    RunSeconds(0.25);
    EXPECT_FLOAT_EQ(white->color.a, 1);
    RunSeconds(0.6);
    EXPECT_LT(white->color.a, 1);
    EXPECT_TRUE(white->Owner().IsActiveSelf());
    RunSeconds(0.2);
    EXPECT_FALSE(white->Owner().IsActiveSelf());

    const Handle<SceneObject> bg = Spawn(R"({"name": "BG", "components": [{"type": "CKQBgSpr"}],
        "children": [{"name": "Sky", "components": [{"type": "SpriteRenderer"}]}]})");
    stage->MyCBG = bg->GetComponent<CKQBgSpr>();
    stage->MyCBG->List_BG.Add(bg->Child(0)->GetComponent<SpriteRenderer>());
    const Handle<SpriteRenderer> sky = stage->MyCBG->List_BG[0];
    // The checks fall at about 0.35 s, when the sky has reached its dark grey, at 1.05 s, when it
    // is still dark, and at 2.05 s, when it is white again. Alpha stays 1 while dark.
    stage->SetBgColor(0, 0.3f, 1, 1);
    RunSeconds(0.35);
    EXPECT_THAT(Rgba(sky->color), IsNear(Vector4(0.37f, 0.37f, 0.37f, 1)));
    RunSeconds(0.7);
    EXPECT_LT(sky->color.r, 0.5f);
    RunSeconds(1);
    EXPECT_THAT(Rgba(sky->color), IsNear(Vector4(1)));
}

TEST_F(CutInTest, TheBackgroundFollowsTheCameraAndFlashesItsLights) {
    // Spawned inactive so that the lists are filled before the component starts and reads them.
    const Handle<SceneObject> bg = Spawn(R"({"name": "BG", "active": false,
        "components": [{"type": "CKQBgSpr", "StartFollow": true}],
        "children": [{"name": "Hills", "position": [10, 20, 30]}, {"name": "Light"}]})");
    const Handle<CKQBgSpr> background = bg->GetComponent<CKQBgSpr>();
    background->List_Follow.Add(bg->Child(0));
    // One pair of speeds goes with the object at the same place in List_Follow, with x and y
    // apart.
    background->List_Speed.Add({0.5f, 2});
    background->Light = bg->Child(1);
    bg->SetActive(true);
    RunFrames(2);
    SceneObject& fight = camera.FightCamera->Owner();
    EXPECT_EQ(background->Light->Parent(), &fight);
    // The layer moves against the camera by distance times speed: x is 10 - 10 * 0.5 = 5, y is 20
    // - 1 * 2 = 18, and z stays 30.
    fight.SetPosition(fight.Position() + Vector3(10, 1, 0));
    RunFrames(1);
    EXPECT_THAT(bg->Child(0)->Position(), IsNear(Vector3(5, 18, 30)));

    // With no lights only the timer starts again.
    background->IsFlash = true;
    // Short enough to run out within the two frames that follow.
    background->FlashTime = 0.01f;
    RunFrames(2);
    EXPECT_GE(background->FlashTime, 2.9f);
    EXPECT_LE(background->FlashTime, 6);

    // The chosen light always comes back.
    const Handle<SceneObject> lamp = SceneObject::Create("Lamp");
    background->List_Flash.Add(lamp);
    background->FlashTime = 0.01f;
    RunFrames(2);
    EXPECT_TRUE(lamp->IsActiveSelf());

    // The light now hangs under the fight camera, so destroying the background's object does not
    // take it along as a child; the component has to remove it.
    const Handle<SceneObject> light = background->Light;
    bg->Destroy();
    RunFrames(1);
    EXPECT_FALSE(light);
}

TEST_F(CutInTest, WorldBossAndNormalGrids) {
    const Handle<SceneObject> bg = Spawn(R"({"name": "BG", "components": [{"type": "CKQBgSpr"}]})");
    stage->MyCBG = bg->GetComponent<CKQBgSpr>();
    // Moved away so that the return to the origin in SetNormal can be seen.
    stage->FloorRoot_Left->SetPosition({1, 2, 3});
    Lua("Game.CKQBattleMgr.Instance.MyCBG:SetWorldBoss()");
    EXPECT_FALSE(stage->FloorRoot_Right->IsActiveSelf());
    EXPECT_TRUE(stage->MyCBG->IsBoss);
    Lua("Game.CKQBattleMgr.Instance.MyCBG:SetNormal()");
    EXPECT_TRUE(stage->FloorRoot_Right->IsActiveSelf());
    EXPECT_THAT(stage->FloorRoot_Left->Position(), IsNear(Vector3(0)));
    EXPECT_FALSE(stage->MyCBG->IsBoss);
}

TEST_F(CutInTest, AllRolesLookUpAndTheRecoveryListTakeOnlyWhatIsThere) {
    const Handle<NotedStageView> right = AddUnitView(false, 8);
    EXPECT_EQ(stage->IdToAniObj_All2(8), Handle<StageUnitView>(right));
    EXPECT_FALSE(stage->IdToAniObj_All2(9));
    EXPECT_THAT(TakeLog(LogLevel::Error), HasSubstr("场上所有角色中，未包含该id角色：9"));

    SetGlobal("stage", stage);
    SetGlobal("view", Handle<StageUnitView>(right));
    // The nil is passed over, so two calls leave one entry.
    Lua("stage:Clear_delayRecovery(2) stage:AdddelayRecovery(nil) stage:AdddelayRecovery(view)");
    EXPECT_EQ(Eval<int>("stage.List_delayRecovery.Count"), 1);
    Lua("stage:Clear_delayRecovery(0)");
    EXPECT_EQ(Eval<int>("stage.List_delayRecovery.Count"), 0);
}

}  // namespace
}  // namespace tactics
