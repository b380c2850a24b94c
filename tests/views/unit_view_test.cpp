/*
 * Checks CAnimation, the view of one battle unit, on a small stage with made-up figures: its
 * creation, its choice of clips, hits, death and revival, fades, the run to a target and back, and
 * what scripts can reach of it. Create makes a view through CCreatGo, ties it to a Unit in both
 * directions and enters that unit in AllRole, after which tests steer the view through roleData.
 * The figures' clip lengths are the source of many expected times, so a changed duration changes
 * expectations further down. The stage, the floor and the effect managers must exist before the
 * first view is made, which the fixture's constructor sees to.
 */
#include "presentation/unit_view/unit_view.h"

#include <string>

#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/unit/unit.h"
#include "battle_stage/floor/floor.h"
#include "battle_stage/stage/background.h"
#include "battle_stage/stage/battle_manager.h"
#include "platform/scene/time.h"
#include "presentation/effects/effect_table.h"
#include "presentation/effects/turn_effects.h"
#include "support/game_test.h"
#include "support/stage_scene.h"

namespace tactics {
namespace {

// A war machine with the clips that the views ask for, and one without "gj" or "dc".
constexpr const char* kTank = R"({"bones": [{"name": "root"}], "clips": {
    "dj": {"duration": 1}, "xy": {"duration": 1}, "sj": {"duration": 0.4},
    "sw": {"duration": 1}, "gj": {"duration": 0.8}, "gj-0": {"duration": 0.6},
    "zj": {"duration": 1}, "pd-0": {"duration": 0.5}, "pd-1": {"duration": 1},
    "hc-1": {"duration": 1}, "hc-2": {"duration": 0.3}, "dc": {"duration": 1},
    "dc1": {"duration": 0.2}, "qh": {"duration": 0.5}}})";
// With no "gj" the attack clip becomes "gj-1", and the attack time its 0.7 s.
constexpr const char* kScout = R"({"bones": [{"name": "root"}], "clips": {
    "dj": {"duration": 1}, "sj": {"duration": 0.3}, "gj-1": {"duration": 0.7}}})";

/// A view that counts the hit reactions that it is given.
class CountedView : public CAnimation {
public:
    // The names in call order, each closed by a semicolon, so a comparison covers the order as
    // well as the number of the calls.
    std::string hits;
    // The overrides do not call the base, so a bare object without a skeleton can take the hits.
    void HitNew() override { hits += "HitNew;"; }
    void HitNew2() override { hits += "HitNew2;"; }
};

class UnitViews : public GameTest {
protected:
    UnitViews() {
        AddContent("ABOriginal/Role/Tank/Tank.skeleton", kTank);
        AddContent("ABOriginal/Role/Scout/Scout.skeleton", kScout);
        AddContent("ABOriginal/Role/Tank/FightSpine/Watch_3D.prefab",
                   R"({"name": "Tank", "components": [
                       {"type": "SkeletonAnimation", "skeletonData": "ABOriginal/Role/Tank/Tank.skeleton"}]})");
        AddContent("ABOriginal/Role/Scout/FightSpine/Watch_3D.prefab",
                   R"({"name": "Scout", "components": [
                       {"type": "SkeletonAnimation", "skeletonData": "ABOriginal/Role/Scout/Scout.skeleton"}]})");
        // Two bodies under one root, to reach the handling of figures with more than one skeleton.
        AddContent("ABOriginal/Role/Twin/FightSpine/Watch_3D.prefab",
                   R"({"name": "Twin", "children": [
                       {"name": "Front", "components": [
                           {"type": "SkeletonAnimation", "skeletonData": "ABOriginal/Role/Tank/Tank.skeleton"}]},
                       {"name": "Back", "components": [
                           {"type": "SkeletonAnimation", "skeletonData": "ABOriginal/Role/Tank/Tank.skeleton"}]}]})");
        AddContent("VFX/Prefab/deathvfx_all.prefab", R"({"name": "Blast"})");
        AddContent("VFX/Prefab/deathvfx_all_2.prefab", R"({"name": "Wreck"})");
        MakeStageScene(*this);
        CFloor::InitFloorRootNode(StageNodeText(-200), StageNodeText(50));
        SceneObject::Create("Battle")->AddComponent<CKQBattleLoop>();
        const Handle<SceneObject> effects = SceneObject::Create("Effects");
        effects->AddComponent<CKQEffectShowMgr>();
        effects->AddComponent<CKQTurnEffectMgr>();
        // Gives the components just added a frame before a test makes views that work with them.
        RunFrames(1);
    }
    ~UnitViews() override { CKQEffectShowMgr::ClearAllEffects(); }

    // Returns a null handle when CCreatGo does not call back, as for a figure without content. The
    // callback writes to a local variable by reference, so this works only because CCreatGo calls
    // it before returning.
    Handle<CAnimation> Create(int gameId, bool isLeft, int column, int row,
                              const std::string& figure = "Tank") {
        Handle<CAnimation> made;
        CAnimation::CCreatGo(gameId, "Unit" + std::to_string(gameId), column, row, isLeft, 0, 100,
                             1, figure, 100, [&](Handle<CAnimation> view) { made = view; });
        if (made) {
            const Handle<Unit> unit = SceneObject::Create("Data")->AddComponent<Unit>();
            unit->m_GameID = gameId;
            unit->IsLeft = isLeft;
            unit->PosX = column;
            unit->PosY = row;
            // The link goes both ways: rules reach the figure through MyAni, and the view reaches
            // health, shield and stun through roleData.
            unit->MyAni = made;
            made->roleData = unit;
            CKQBattleLoop::Instance->AllRole.Set(gameId, unit);
        }
        return made;
    }
};

TEST_F(UnitViews, CreationBuildsTheClipTableFacesEachSideAndNeverCallsBackForAMissingFigure) {
    const Handle<CAnimation> tank = Create(1, true, 2, 1);
    ASSERT_TRUE(tank);
    EXPECT_EQ(tank->AtkAniName, "gj");
    EXPECT_FLOAT_EQ(tank->AtkAniTime, 0.8f);
    EXPECT_FLOAT_EQ(tank->BeHitAniTime, 0.4f);
    EXPECT_FLOAT_EQ(tank->GetAniTime("pd-0"), 0.5f);
    // An unknown clip has length 0 and is not an error.
    EXPECT_EQ(tank->GetAniTime("nothing"), 0);
    // The facing and the mirroring have opposite signs: a left unit faces 1 while its figure's
    // object is scaled by -1 across.
    EXPECT_EQ(tank->GetFaceto(), 1);
    EXPECT_THAT(tank->MyAnimation->Owner().LocalScale(),
                IsNear(Vector3(-1, 1, 1) * CKQBattleMgr::AllRoleScal));
    EXPECT_EQ(tank->Owner().Parent(), CKQBattleMgr::LeftRoot);
    EXPECT_EQ(tank->CreateThisPos, CKQBattleMgr::Instance()->getPos(true, 2, 1));
    EXPECT_EQ(tank->deadPos, tank->CreateThisPos);
    // Creation leaves the last clip name without a value; the plays tested further down set it.
    EXPECT_FALSE(tank->LastAniName);

    const Handle<CAnimation> scout = Create(2, false, 1, 1, "Scout");
    ASSERT_TRUE(scout);
    EXPECT_EQ(scout->AtkAniName, "gj-1");
    EXPECT_FLOAT_EQ(scout->AtkAniTime, 0.7f);
    EXPECT_EQ(scout->GetFaceto(), -1);
    EXPECT_EQ(scout->CreateThisFaceTo, -1);

    const Handle<CAnimation> twin = Create(3, false, 2, 2, "Twin");
    ASSERT_TRUE(twin);
    ASSERT_EQ(twin->MySkeltons.Length(), 2);
    EXPECT_EQ(twin->MyAnimation, twin->MySkeltons.At(0));
    for (const Handle<SkeletonAnimation>& body : twin->MySkeltons) {
        EXPECT_EQ(body->GetSkeleton()->scaleX, 1) << "a right-side multi-body keeps +1";
    }

    EXPECT_FALSE(Create(4, true, 3, 1, "Nobody"));
    TakeLog();
}

TEST_F(UnitViews, EachViewCopiesItsBadgeAndItsBossDisplayFromTheResources) {
    AddToPackage("Resources/PrefabUI/AtkOrder.prefab",
                 R"({"name": "AtkOrder", "components": [{"type": "CUIAtkOrder"}]})");
    AddToPackage("Resources/PrefabUI/RoleUIBoss.prefab",
                 R"({"name": "RoleUIBoss", "components": [{"type": "CRoleUI"}]})");
    const Handle<CAnimation> first = Create(1, true, 2, 1);
    const Handle<CAnimation> second = Create(2, false, 1, 1);
    ASSERT_TRUE(first && second);
    ASSERT_TRUE(first->MyorderObj && second->MyorderObj);
    // With one shared badge, the second view would have taken it away from the first.
    EXPECT_NE(first->MyorderObj, second->MyorderObj);
    EXPECT_EQ(first->MyorderObj->Parent(), &first->Owner());
    EXPECT_EQ(second->MyorderObj->Parent(), &second->Owner());
    // Called in the reverse order of creation, so that a display given to the wrong view would
    // show.
    second->SetBossUI();
    first->SetBossUI();
    ASSERT_TRUE(first->myHpUi && second->myHpUi);
    EXPECT_NE(first->myHpUi, second->myHpUi);
    EXPECT_EQ(second->myHpUi->Owner().Parent(), &second->Owner());
    EXPECT_FALSE(second->MyorderObj->IsActiveSelf());
}

TEST_F(UnitViews, ThePlayerKeepsItsGuards) {
    const Handle<CAnimation> view = Create(1, true, 2, 1);
    ASSERT_TRUE(view);
    view->RealStataAni("dj", true);
    EXPECT_EQ(view->CheckAniName(), "dj");
    view->RealStataAni("gj", false);
    view->RealStataAni("dj", true);
    EXPECT_EQ(view->CheckAniName(), "dj");

    // With the flag set, asking for "sj" and then "dj" ends on "xy", and LastAniName holds the
    // clip that plays instead of the one asked for.
    view->roleData->m_Vertigo = true;
    view->RealStataAni("sj", false);
    view->RealStataAni("dj", true);
    EXPECT_EQ(view->LastAniName, OptionalText("xy"));
    EXPECT_EQ(view->CheckAniName(), "xy");
    view->roleData->m_Vertigo = false;
    view->RealStataAni("dj", true);
    EXPECT_EQ(view->CheckAniName(), "dj") << "after the stun, idle is not suppressed";

    // "zj" cannot be broken off by the hit clip "sj", but an attack, "gj", replaces it.
    view->RealStataAni("zj", false);
    view->RealStataAni("sj", false);
    EXPECT_EQ(view->CheckAniName(), "zj");
    view->RealStataAni("gj", false);
    EXPECT_EQ(view->CheckAniName(), "gj");

    // A clip that the figure lacks changes nothing but the log: the last name stays "gj".
    view->RealStataAni("missing", false);
    EXPECT_EQ(view->LastAniName, OptionalText("gj"));
    EXPECT_THAT(TakeLog(), HasSubstr("no clip \"missing\""));

    // Asking for "sw" marks the view dead and is recorded as the last name, yet the skeleton goes
    // to "dj". From then on even an attack clip is ignored.
    view->RealStataAni("sw", false);
    EXPECT_TRUE(view->Dead);
    EXPECT_EQ(view->CheckAniName(), "dj");
    EXPECT_EQ(view->LastAniName, OptionalText("sw"));
    view->RealStataAni("gj", false);
    EXPECT_EQ(view->CheckAniName(), "dj");

    view->LuaSetAni(0, "sj", false);  // dead: ignored, and at once
    EXPECT_EQ(view->CheckAniName(), "dj");
    TakeLog();
}

TEST_F(UnitViews, DelayedPlaysWaitFromAThousandthOfASecond) {
    const Handle<CAnimation> view = Create(1, true, 2, 1);
    view->LuaPlayAniName("gj", false, 0.0005f);
    EXPECT_EQ(view->CheckAniName(), "gj");
    // A thousandth is the shortest delay that waits, so "gj" is still playing right after the
    // call; the 0.0005 above counted as no delay.
    view->LuaPlayAniName("sj", false, 0.001f);
    EXPECT_EQ(view->CheckAniName(), "gj");
    RunSeconds(0.1f);
    EXPECT_EQ(view->CheckAniName(), "sj");
}

TEST_F(UnitViews, AHitSpendsTheShieldFirst) {
    const Handle<CAnimation> view = Create(1, true, 2, 1);
    struct Case {
        int shield;
        bool canShield;
        int damage;
        int hp, shieldAfter;
    };
    // Negative damage takes the shield first: 50 - 30 leaves 20 and full health, while 80 uses up
    // the 50 and takes the other 30 from health, 100 to 70. When the shield may not be used it
    // keeps its 50 and health pays all 80. Positive damage heals, but not above the maximum, so
    // 100 + 30 stays 100.
    for (const Case& c : {Case{50, true, -30, 100, 20}, Case{50, true, -80, 70, 0},
                          Case{50, false, -80, 20, 50}, Case{0, true, 30, 100, 0}}) {
        Unit& unit = *view->roleData;
        unit.m_HP = 100;
        unit.m_HPmax = 100;
        unit.Shield_Value = c.shield;
        view->BeHit(false, c.canShield, c.damage, 0, false);
        EXPECT_EQ(unit.m_HP, c.hp) << c.damage;
        EXPECT_EQ(unit.Shield_Value, c.shieldAfter) << c.damage;
    }
    Unit& unit = *view->roleData;
    // A unit at 0 that is marked as removed is raised by a positive value: health counts up from 0
    // to 40, and the leftover shield of 9 is dropped.
    unit.m_HP = 0;
    unit.Remove = true;
    unit.Shield_Value = 9;
    view->BeHit(false, true, 40, 0, false);
    EXPECT_EQ(unit.m_HP, 40);
    EXPECT_EQ(unit.Shield_Value, 0);
}

TEST_F(UnitViews, ComingBackToLifeNeverPassesTheMaximum) {
    const Handle<CAnimation> view = Create(1, true, 2, 1);
    Unit& unit = *view->roleData;
    unit.m_HPmax = 1000;
    // The values follow one rule. If the old health plus 300 passes the maximum, the result is the
    // maximum: 900 + 300 = 1200 gives 1000. Otherwise health becomes the healed amount itself and
    // not the sum, so 100 gives 300 rather than 400, and -900 gives 300 as well.
    for (const auto& [before, after] :
         {std::pair{0, 300}, std::pair{900, 1000}, std::pair{100, 300}, std::pair{-900, 300}}) {
        unit.m_HP = before;
        view->Resurrection(300);
        EXPECT_EQ(unit.m_HP, after) << before;
    }
    // -50 + 5000 = 4950 passes the maximum too, so the result is 1000 and not 5000.
    unit.m_HP = -50;
    view->Resurrection(5000);
    EXPECT_EQ(unit.m_HP, 1000) << "a heal beyond the maximum from below zero";
}

TEST_F(UnitViews, StandingUpStopsTheDeathAndRemovesTheWreck) {
    const Handle<CAnimation> view = Create(1, true, 2, 1);
    view->SetPos(0, 0, 0, 10, 0, 20);
    view->LuaPlayAniName("sw", false, 0);
    RunSeconds(0.5f);
    // Put there by hand, so that there is something to remove however far the death has come by
    // now.
    SceneObject::Create("Leftover", *view->DeadParent);
    view->ResurrectionAndStandUp(50);
    // Long enough for the rest of the death: had it gone on, it would have hidden the figure and
    // left a wreck.
    RunSeconds(3);
    EXPECT_FALSE(view->Dead);
    EXPECT_EQ(view->DeadParent->ChildCount(), 0);
    EXPECT_FALSE(view->DeadParent->IsActiveSelf());
    EXPECT_TRUE(view->MyAnimation->Owner().IsActiveSelf()) << "the death went no further";
    TakeLog();
}

TEST_F(UnitViews, AFadeRunsOnScaledTimeTwice) {
    const Handle<CAnimation> view = Create(1, true, 2, 1);
    RunFrames(2);
    // A fade out over 0.5 s, so half of it is done after 0.25 s and alpha is near 0.5. It ends on
    // exactly 0.
    view->SetFade(true, 0.5f, 0);
    RunSeconds(0.25f);
    EXPECT_NEAR(view->MyAnimation->color.a, 0.5f, 0.06f);
    RunSeconds(0.5f);
    EXPECT_EQ(view->MyAnimation->color.a, 0);
    EXPECT_FALSE(view->IsFadeIng);

    // The last argument is where the fade stops and not a factor. At speed 2 the 0.1 s counts as
    // 0.1 x 2 x 2 = 0.4 s of a 1 s fade, which gives alpha 0.4 and not 0.4 x 0.6 = 0.24; the rise
    // then stops at 0.6.
    view->SetFade(false, 1, 0.6f);
    Time::SetScale(2);
    RunSeconds(0.1f);  // four times as fast: scaled time, scaled once more
    Time::SetScale(1);
    EXPECT_NEAR(view->MyAnimation->color.a, 0.4f, 0.06f);
    RunSeconds(1);
    EXPECT_FLOAT_EQ(view->MyAnimation->color.a, 0.6f);
}

TEST_F(UnitViews, AnApproachInTheSameRowRunsToTheTarget) {
    const Handle<CAnimation> attacker = Create(1, true, 6, 1);
    const Handle<CAnimation> target = Create(2, false, 1, 1);
    // A unit cannot run to itself; -1 says that there is no plan.
    EXPECT_EQ(attacker->GetFlyTime(attacker, attacker), -1);
    // More than a query: it plans the run and stores the kind of target, the goal and the flag
    // that a move is due. StartBefAtkFly carries that plan out, so it has to come second.
    const float seconds = attacker->GetFlyTime(attacker, target);
    const Vector3 goal = CKQBattleMgr::Instance()->getPos(false, 1, 1) - Vector3(0, 0, 5);
    EXPECT_EQ(attacker->My_TarPos, CAnimation::TarPos::Tandem);
    EXPECT_THAT(attacker->m_mbV, IsNear(goal));
    const float distance = glm::length(goal - attacker->Owner().Position());
    // The time is 0.5 s whatever the distance, plus the way at 28 units a second; 280 units would
    // take 10.5 s.
    EXPECT_NEAR(seconds, 0.5f + distance / 28, 1e-4f);
    EXPECT_TRUE(attacker->Have_AtkMove);

    attacker->StartBefAtkFly();
    RunSeconds(seconds + 0.1f);
    EXPECT_THAT(attacker->Owner().Position(), IsNear(goal, 0.01f));
    EXPECT_EQ(attacker->CheckAniName(), "pd-1");

    // Read before AtkBack starts the return, while the run that it has to undo is still on record.
    const float back = attacker->AtkBackTime();
    EXPECT_TRUE(attacker->AtkBack());
    RunSeconds(back + 0.1f);
    EXPECT_THAT(attacker->Owner().LocalPosition(), IsNear(attacker->RecoveryPos));
    EXPECT_FALSE(attacker->Have_AtkMove);
    EXPECT_EQ(attacker->GetFaceto(), attacker->CreateThisFaceTo);
    EXPECT_EQ(attacker->CheckAniName(), "dj");
}

TEST_F(UnitViews, SomeTargetsNeedNoRun) {
    const Handle<CAnimation> mover = Create(1, true, 3, 1);
    const Handle<CAnimation> behind = Create(2, false, 1, 2);
    mover->SetScaleX(-1);  // it faces away from the enemy
    // 0 means that the attack can start from where the unit stands, unlike the -1 for no plan at
    // all. The lists for the run stay empty, though the goal is filled in.
    EXPECT_EQ(mover->GetFlyTime(mover, behind), 0);
    EXPECT_EQ(mover->My_TarPos, CAnimation::TarPos::Back);
    EXPECT_TRUE(mover->List_NameBefAtk.IsEmpty());
    EXPECT_FALSE(mover->Have_AtkMove);
    EXPECT_EQ(mover->m_mbV.y, CKQBattleMgr::Instance()->getPos(false, 1, 2).y) << "goal still set";

    mover->SetScaleX(1);
    mover->roleData->Attackmode = 0;
    mover->roleData->Attackdistance = -100;  // reaches from where it stands
    EXPECT_EQ(mover->GetFlyTime(mover, behind), 0);
    EXPECT_EQ(mover->My_TarPos, CAnimation::TarPos::Situ);
    // With no run to undo, the way back takes a flat 0.2 s.
    EXPECT_FLOAT_EQ(mover->AtkBackTime(), 0.2f);
}

TEST_F(UnitViews, AWorldBossTurnsToAnAllyBehindItBeforeItRuns) {
    const Handle<CAnimation> boss = Create(1, true, 3, 1);
    const Handle<CAnimation> ally = Create(2, true, 1, 2);
    // Worked out from the positions, so the test does not depend on which way the columns of the
    // left side run.
    const float behind = ally->Owner().Position().x < boss->Owner().Position().x ? -1 : 1;
    boss->SetScaleX(-behind);
    boss->ThisIsWorldBoss();
    // The place is Back, as for the enemy behind in the test before, but here the unit turns round
    // and a run is planned, so the time is above 0.
    EXPECT_GT(boss->GetFlyTime(boss, ally), 0);
    EXPECT_EQ(boss->My_AtkTarType, CAnimation::AtkTarType::Our);
    EXPECT_EQ(boss->My_TarPos, CAnimation::TarPos::Back);
    EXPECT_EQ(boss->GetFaceto(), behind) << "the plan turns the figure itself, a boss's too";
    EXPECT_FALSE(boss->m_mirrorOnend);
}

TEST_F(UnitViews, UnequalShakeArraysRunTheStepsThatAllHave) {
    const Handle<CAnimation> attacker = Create(1, true, 6, 1);
    // Built by hand because the tests need the counting subclass, which Create does not make.
    const Handle<SceneObject> object = SceneObject::Create("Counted", *CKQBattleMgr::RightRoot);
    const Handle<CountedView> hit = object->AddComponent<CountedView>();
    const Views views{Handle<UnitView>(hit)};
    // Drops what the set-up logged, so that the search below sees only the messages of the shake.
    TakeLog();
    attacker->StartIeSHowShake_C(0, Array<float>({0.1f, 0.1f, 0.1f}), Array<float>({0.1f, 0.1f}),
                                 Array<int>({1, 1, 1}), Array<int>({1, 1, 1}),
                                 Array<float>({1, 1, 1}), Array<float>({1, 1, 1}),
                                 Array<float>({1, 1, 1}), views, false);
    RunSeconds(1);
    // The second array has two entries, so two steps run. The last step that runs gives HitNew and
    // the one before it HitNew2; "last" is judged by the shortened count, or there would be no
    // HitNew here.
    EXPECT_EQ(hit->hits, "HitNew2;HitNew;");
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("unequal lengths: 2 of 3"));
    EXPECT_EQ(log.find("unequal"), log.rfind("unequal")) << "one warning";

    hit->hits.clear();
    CKQBattleLoop::Instance->StartIeSHowShake_C(
        0, Array<float>({0.1f, 0.1f}), Array<float>({0.1f, 0.1f}), Array<int>({1}),
        Array<int>({1, 1}), Array<float>({1, 1}), Array<float>({1, 1}), Array<float>({1, 1}), views,
        false);
    RunSeconds(1);
    // One array has a single entry, so one step runs, and being the last it gives HitNew.
    EXPECT_EQ(hit->hits, "HitNew;") << "the rules' own shakes alike";
    EXPECT_THAT(TakeLog(), HasSubstr("unequal lengths: 1 of 2"));
}

TEST_F(UnitViews, ADeathWaitsOutAnExHidingAndLeavesAWreck) {
    const Handle<CAnimation> view = Create(1, true, 2, 1);
    view->SetPos(0, 0, 0, 10, 0, 20);
    RunFrames(2);
    view->SetFadeNoTime(true);
    view->LuaPlayAniName("sw", false, 0);
    // Once the figure is shown again, the death gets as far as its wreck within 0.5 + 2 = 2.5 s,
    // so 3 s without any child proves that it waited.
    RunSeconds(3);
    EXPECT_EQ(view->DeadParent->ChildCount(), 0) << "waits while hidden for an EX";
    view->SetFadeNoTime(false);
    RunSeconds(0.5f);
    EXPECT_FALSE(view->MyAnimation->Owner().IsActiveSelf());
    ASSERT_EQ(view->DeadParent->ChildCount(), 1);
    EXPECT_THAT(view->DeadParent->Child(0)->Name(), HasSubstr("Blast"));
    RunSeconds(2);
    // There is one child at both checks, so only the name tells the wreck from the blast.
    ASSERT_EQ(view->DeadParent->ChildCount(), 1) << "the blast is gone, the wreck stays";
    EXPECT_THAT(view->DeadParent->Child(0)->Name(), HasSubstr("Wreck"));
    EXPECT_THAT(view->DeadParent->Child(0)->Position(),
                IsNear(view->deadPos + Vector3(-3, -3.73f, 0)));
    // A view without a shadow passes as well as one whose shadow is off.
    EXPECT_FALSE(view->footShadow && view->footShadow->IsActiveSelf());
}

TEST_F(UnitViews, HitReactionsAreRefusedWhileAttackingAndATeardownMidAttackLeavesNothing) {
    const Handle<CAnimation> attacker = Create(1, true, 6, 1);
    const Handle<CAnimation> target = Create(2, false, 1, 1);
    RunFrames(2);
    attacker->RealStataAni("gj", false);
    attacker->HitNew();
    EXPECT_EQ(attacker->CheckAniName(), "gj");
    target->HitNew();
    EXPECT_EQ(target->CheckAniName(), "sj");
    // The hit clip "sj" lasts 0.4 s, so after 0.5 s the view is back on "dj".
    RunSeconds(0.5f);
    EXPECT_EQ(target->CheckAniName(), "dj");

    // Leaves the attack clip before the run is planned. The calls after it set a run, an attack
    // and a hit going together, so the views are destroyed with work still pending.
    attacker->RealStataAni("dj", true);
    attacker->GetFlyTime(attacker, target);
    attacker->StartBefAtkFly();
    attacker->LuaAtk();
    target->Hit(0);
    RunSeconds(0.7f);
    attacker->Owner().Destroy();
    target->Owner().Destroy();
    // Time for delayed steps to come due after both views are gone; one that still ran could leave
    // an object under the root.
    RunSeconds(3);
    EXPECT_FALSE(attacker);
    EXPECT_EQ(CKQBattleMgr::LeftRoot->ChildCount(), 0);
}

TEST_F(UnitViews, AnAttackDarkensTheBackgroundForItsSwing) {
    // The path "." names the object itself, so the sprite to be darkened is the background's own
    // renderer.
    const Handle<SceneObject> bg = Spawn(R"({"name": "BG", "components": [
        {"type": "SpriteRenderer"}, {"type": "CKQBgSpr", "List_BG": ["."]}]})");
    CKQBattleMgr::Instance()->MyCBG = bg->GetComponent<CKQBgSpr>();
    const Handle<SpriteRenderer> sky = bg->GetComponent<SpriteRenderer>();
    const Handle<CAnimation> attacker = Create(1, true, 6, 1);
    RunFrames(2);
    attacker->LuaAtk();
    RunSeconds(0.05f);
    EXPECT_FLOAT_EQ(sky->color.r, 1) << "not before the swing";
    RunSeconds(0.4f);
    EXPECT_NEAR(sky->color.r, 0.37f, 1e-3f);
    // Dark for the swing less 0.2 s, then white again over a second.
    RunSeconds(0.8f - 0.2f + 1.1f);
    // The wait is the 0.8 s of the tank's "gj" less 0.2, so 0.6 s dark, then 1 s back to white and
    // 0.1 s to spare. Another clip length would need another wait.
    EXPECT_NEAR(sky->color.r, 1, 1e-3f);
}

TEST_F(UnitViews, ScriptsCreateAndDriveAView) {
    Lua(R"(
        Game.CAnimation.CCreatGo(7, "Scripted", 3, 2, false, 0, 80, 1, "Tank", 90, function(view)
            made = view
        end)
        made:SetPos(1, 2, 3, 4, 5, 6)
        made:SetLaye(0, 1, 2, 3)
        made:RealStataAni("gj", false)
        clip = made:CheckAniName()
        length = made:GetAniTime("pd-0")
        cell = Game.CAnimation.LuaGetPos(true, 2, 3)
        made.Audio_Atk = "Fire"
        made:SetHid(true)
        back = made:AtkBackTime()
        charge = made:InXL(false)
        made:OutXL()
        made:HitNew2()
    )");
    EXPECT_FLOAT_EQ(Eval<float>("back"), 0.2f);
    // Equals the 0.6 s of the tank's "gj-0" clip.
    EXPECT_FLOAT_EQ(Eval<float>("charge"), 0.6f);
    EXPECT_EQ(Eval<std::string>("clip"), "gj");
    EXPECT_FLOAT_EQ(Eval<float>("length"), 0.5f);
    EXPECT_EQ(Eval<int>("made.GameID"), 7);
    // SetPos got six different numbers, so each field shows its source: Mid_Y is the fourth one,
    // scaled, and Mid_Z the second one, unscaled.
    EXPECT_FLOAT_EQ(Eval<float>("made.Mid_Y"), 4 * CKQBattleMgr::AllQ3dEffectScal);
    EXPECT_FLOAT_EQ(Eval<float>("made.Mid_Z"), 2);
    // Columns and rows count from 1: column 2 adds one interval to the origin, and row 3 adds two
    // offsets.
    EXPECT_FLOAT_EQ(Eval<float>("cell[0]"),
                    CKQBattleMgr::LOriginX + CKQBattleMgr::LIntervalX + 2 * CKQBattleMgr::LOffset);
    EXPECT_EQ(Eval<std::string>("made.Audio_Atk"), "Fire");
    const Handle<SceneObject> object = CKQBattleMgr::RightRoot->Find("Scripted");
    ASSERT_TRUE(object);
    EXPECT_FALSE(object->GetComponent<CAnimation>()->MyAnimation->Owner().IsActiveSelf());
    // The maximum is the last number given to CCreatGo, 90, and not the 80 before it. It is read
    // from C++ because scripts cannot see MaxHP.
    EXPECT_EQ(object->GetComponent<CAnimation>()->MaxHP, 90);
}

TEST_F(UnitViews, ScriptsSeeTheWholeSurfaceOfAViewAndNoMore) {
    const ClassInfo* view = FindClass("CAnimation");
    ASSERT_TRUE(view);
    size_t fields = 0, methods = 0;
    // Adds up the class and its bases but stops before Component, so members that components in
    // general have are not counted.
    for (const ClassInfo* type = view; type && type != &ClassOf<Component>(); type = type->base) {
        fields += type->fields.size();
        methods += type->methods.size();
    }
    // Exact totals, so a member that is exposed or dropped by accident fails here; a deliberate
    // change has to adjust the number.
    EXPECT_EQ(fields, 56u);
    EXPECT_EQ(methods, 118u) << "overloads of one name count once";
    for (const char* member : {"roleData", "deadPos", "Lengt_ω", "AtkHid", "List_SameNumber",
                               "Exbgm_low", "IsSHowBone"}) {
        EXPECT_TRUE(view->FindField(member)) << member;
    }
    for (const char* member : {"HP", "MaxHP", "List_NameBefAtk", "List_TimeBefAtk"}) {
        EXPECT_FALSE(view->FindField(member)) << member << " is the view's own";
    }
    for (const char* member : {"OnDestroy", "HitNew", "Add_HC2_eff", "GetFaceto", "UIFlayIn"}) {
        EXPECT_TRUE(view->FindMethod(member)) << member;
    }
    for (const char* member :
         {"SetUIActive", "RealSetDead", "UpdataMove", "CreatOneAniEff", "SetActionEff"}) {
        EXPECT_FALSE(view->FindMethod(member)) << member << " is the view's own";
    }
}

}  // namespace
}  // namespace tactics
