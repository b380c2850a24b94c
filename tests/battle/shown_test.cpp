#include "battle/battle_fixture.h"
#include "battle/stand_ins.h"
#include "battle_rules/buffs/buff.h"
#include "battle_rules/constants.h"
#include "battle_rules/unit/flags.h"
#include "battle_rules/unit/shield.h"
#include "platform/scene/scene_object.h"

namespace tactics {
namespace {

/// A battle with views, whose stage is the stand-ins of views.h.
class ShownBattle : public Battle {
protected:
    ShownBattle() {
        // With OnlyFightData on, AddList drops what it is given and deaths are not reported, so
        // these tests would have nothing to check.
        CKQBattleLoop::OnlyFightData = false;
        effects_ = SceneObject::Create("Effects")->AddComponent<NotedTurnEffects>();
        TurnEffects::Current = effects_;
        table_ = SceneObject::Create("Table")->AddComponent<NotedEffectTable>();
        EffectTable::Current = table_;
    }
    // Both pointers are static and would otherwise still refer to this test's objects in the next
    // one.
    ~ShownBattle() override {
        TurnEffects::Current = nullptr;
        EffectTable::Current = nullptr;
    }

    /// The unit and its view, which stands at `position`.
    std::pair<Handle<Unit>, Handle<NotedView>> AddShown(const UnitSpec& spec,
                                                        Vector3 position = {}) {
        // The object's name serves as a label: it turns up again in Rolepicturespine and in the
        // stage's notes.
        const auto object = SceneObject::Create(fmt::format("Figure {}", spec.gameId));
        object->SetPosition(position);
        object->AddComponent<NotedDisplay>();
        const auto view = object->AddComponent<NotedView>();
        return {AddUnit(spec, view), view};
    }

    Handle<NotedTurnEffects> effects_;
    Handle<NotedEffectTable> table_;
};

TEST_F(ShownBattle, TheBuilderSetsUpTheView) {
    CBattleData::ALLScal = 8;
    CBattleData::Fly_Speed = 30;
    CreatRoleData::CreatLeft(false, "", "", "", 0, 0, 0, 1, 1, 1, 1, Unit::CameraMoveType::Melee,
                             "", "", false, 1, 1, AddShown({.gameId = 1}).second);
    // The failed call must leave the current unit in place: the unit read below is still the one
    // with Figure 1's view.
    EXPECT_THAT(LuaError("Game.CreatRoleData.CreatLeft(false, '', '', '', 0, 0, 0, 1, 1, 1, 1, 0, "
                         "'', '', false, 1, 1, nil)"),
                HasSubstr("m_myAni: a unit needs a view"));
    CreatRoleData::SetForwardType(1, 1.5f, 0.25f, "", 2, 3, true, 5, 2, 1, 7, 12, 1, 1, 1);
    const auto& unit = *CreatRoleData::nearRoleData;
    const auto& view = *unit.MyAni;
    EXPECT_EQ(unit.Rolepicturespine, "Figure 1");
    EXPECT_EQ(view.roleData.Get(), &unit);
    EXPECT_EQ(view.GameID, 12);
    EXPECT_EQ(unit.ForwardType, 1.5f);
    // Speeds are scaled: 30 x 8 x the forward type 1.5 = 360.
    EXPECT_EQ(view.Fly_Speed, 360);
    EXPECT_EQ(view.Back_Speed, 480);  // by the forward constant, not Back_Speed
    EXPECT_EQ(view.Lengt_ω, 0.25f);
    EXPECT_EQ(view.MoveAftType, 3);
    CreatRoleData::SetAbt(0, 100, 345, 0, 0, 0, 0, 1, Array<int>{0}, Array<int>{0}, 100, 0);
    EXPECT_EQ(view.Display()->Uidata_AtkOrSup_Base, 345);

    CreatRoleData::SetGeneralattack(Array<float>{0.5f}, "301_0,302_12;305_0", "301_4", "0", "0",
                                    "0", "0", "0", "0", "0", "0");
    // The table takes the first number of each effect entry, once each: 301 occurs in two texts
    // but is listed once. The 0 comes from the "0" chains, so this second unit adds nothing new.
    AddShown({.column = 4, .gameId = 2});
    EXPECT_THAT(table_->List_EffectId.View(), ElementsAre(0, 301, 302, 305));
}

TEST_F(ShownBattle, AChargeUnitsViewChargesAndLetsGo) {
    const auto [unit, view] = AddShown({.occupation = 3});
    EXPECT_TRUE(unit->Xulilens());
    // The first call starts the charge and answers true; the second lets go and answers false,
    // which gives the call order below.
    EXPECT_FALSE(unit->Xulilens());
    EXPECT_EQ(view->calls, "InXL(true);EndStroke;OutXL;");
    // Set by hand so that the stunned unit's call can be seen to clear it.
    view->Have_AtkMove = true;
    kCountedFlags[1].Set(*unit, true);  // stunned
    EXPECT_TRUE(unit->Xulilens());
    EXPECT_FALSE(view->Have_AtkMove);
}

TEST_F(ShownBattle, ADeathIsNotedAndShownOnce) {
    const auto [first, firstView] = AddShown({.gameId = 1}, {1, 2, 3});
    const auto [second, secondView] = AddShown({.column = 5, .gameId = 2}, {4, 5, 6});
    // With a unit standing on the right, the second death on the left ends the fight as a loss for
    // the left side.
    AddShown({.isLeft = false, .gameId = 3});
    Lua("deaths = '' Game.CKQBattleLoop.Instance.m_LuaFunction_DeadRoleId = "
        "function(isLeft, id) deaths = deaths .. tostring(isLeft) .. id .. ';' end");
    first->GameStart();
    EXPECT_EQ(firstView->calls, "Clreat_DZ_Eff;");
    EXPECT_EQ(firstView->Display().As<NotedDisplay>()->calls, "InitUIdata;");

    // The flag tells an EX death from a normal one. Both are reported to the script, but a normal
    // death copies the figure's position to deadPos and clears CanSetDeadPos, so that the place is
    // not noted again.
    Unit::AtkEndSetDead(false, *first);
    Unit::AtkEndSetDead(true, *second);  // an EX death notes no place
    EXPECT_EQ(Eval<std::string>("deaths"), "true101;true102;");
    EXPECT_TRUE(Loop().FightEnd && !Loop().LeftWin);
    EXPECT_EQ(firstView->deadPos, Vector3(1, 2, 3));
    EXPECT_FALSE(first->CanSetDeadPos);
    EXPECT_EQ(secondView->deadPos, Vector3(0));
    EXPECT_TRUE(second->CanSetDeadPos);

    first->BefDeadAniTime = 0.5f;
    firstView->calls.clear();
    EXPECT_TRUE(first->SetDead());
    // The second call must answer false and play nothing, so the clip appears once in the notes.
    EXPECT_FALSE(first->SetDead());
    EXPECT_EQ(firstView->calls, "SetHid(false);LuaPlayAniName(sw, false, 0.5);");
}

TEST_F(ShownBattle, DeathClipsPlayTogetherAndReturnTheLongest) {
    const auto [first, firstView] = AddShown({.gameId = 1});
    const auto [second, secondView] = AddShown({.column = 5, .gameId = 2});
    EXPECT_EQ(CBattleData::Play_Dead_action(), -1);
    EXPECT_EQ(effects_->calls, "");
    const auto show = New<Atk_Show>();
    show->_TabNextEffectId.Add(EffectChainList{List<int>{301, 0}});
    show->_AktRoleId = 1;
    show->_HitRoleId = 2;
    CBattleData::AddList(first, CBattleData::List_Dead_action, "sw", 0.8f, show, New<CKQSkill>());
    CBattleData::AddList(second, CBattleData::List_Dead_action, "sw2", 1.2f, New<Atk_Show>(),
                         New<CKQSkill>());
    CBattleData::AddList(second, CBattleData::List_Dead_action, "sw3", 0.1f, New<Atk_Show>(),
                         New<CKQSkill>());
    EXPECT_EQ(CBattleData::GetCout_Dead_action(), 3);
    // The clips start together, so the wait is the longest of 0.8, 1.2 and 0.1, not their sum.
    // BefDeadAniTime is different: each clip overwrites it, so the second unit ends with 0.1, the
    // time of its last clip.
    EXPECT_EQ(CBattleData::Play_Dead_action(), 1.2f);
    EXPECT_EQ(first->BefDeadAniTime, 0.8f);
    EXPECT_EQ(second->BefDeadAniTime, 0.1f);
    EXPECT_EQ(firstView->calls, "LuaSetAni(0, sw, false);");
    EXPECT_EQ(secondView->calls, "LuaSetAni(0, sw2, false);LuaSetAni(0, sw3, false);");
    EXPECT_EQ(effects_->calls, "AddThisTurn_Type(false, 0, 1, 2, 301);PlayThisTurn;ClearThisTurn;");
    EXPECT_EQ(CBattleData::GetCout_Dead_action(), 0);
}

TEST_F(ShownBattle, AShowLandsAfterItsFlight) {
    const auto [attacker, attackerView] = AddShown({.gameId = 1}, {0, 0, 0});
    // 96 and 128 are 3 x 32 and 4 x 32, so the distance is exactly 5 x 32 = 160. At 10 x 8 = 80 a
    // second the flight takes 2 seconds, and 3 / 30 = 0.1 comes off.
    const auto [target, targetView] = AddShown({.isLeft = false, .gameId = 2}, {96, 0, 128});
    const auto show = New<Atk_Show>();
    show->_AtkRole = attacker;
    show->_tempRole = target;
    show->Action_Delay_FlySpeed = 10;
    show->Action_Delay_Basics = -3;
    CBattleData::ALLScal = 8;
    EXPECT_FLOAT_EQ(show->SubTime(), 1.9f);  // 160 apart at 80 a second, and 3 frames less

    show->Show_Ani(New<CKQSkill>());
    EXPECT_FLOAT_EQ(show->_Delay, 1.9f);
    EXPECT_EQ(targetView->calls, "LuaPlayAniName(dj, true, 0);");
    show->_tempRole = attacker;  // on the caster itself
    show->Show_Ani(New<CKQSkill>());
    EXPECT_EQ(attackerView->calls, "");
}

TEST_F(ShownBattle, ShieldNumbersAreStaged) {
    const auto [unit, view] = AddShown({});
    Unit::SetShield(*unit, 100, 1, New<BuffTab>(), TriggerTime::OnAdd);
    const auto show = New<Atk_Show>();
    // Two numbers take two paths: SetShield staged its 100 in List_Atk_Show as a show of its own,
    // while the loss of 30 goes into the show passed here. The list therefore still holds one
    // entry.
    EXPECT_EQ(Shield::UseShield(*unit, -30, show, AddShowType::NorAtk), 0);
    ASSERT_EQ(CBattleData::List_Atk_Show.Count(), 1);
    const auto staged = CBattleData::List_Atk_Show.At(0);
    EXPECT_EQ(staged->AtkTime, AtkShowType::Immediately);
    EXPECT_EQ(staged->List_AtkNumber.At(0)->intDmg, 100);
    EXPECT_EQ(staged->List_AtkNumber.At(0)->tempSkillType, AtkNumberType::Shield);
    EXPECT_EQ(show->List_AtkNumber.At(0)->intDmg, -30);
    // A change of 0 stages no number, so the null show does not matter here.
    Shield::SetShield_Value_Add(*unit, 0, nullptr);
    EXPECT_EQ(CBattleData::List_Atk_Show.Count(), 1);
    // The list is static and would carry this show into the next test.
    CBattleData::ClearAllList();
}

/// Notes what the rules ask of the stage and the camera.
class RecoveryStage : public NotedStage {
public:
    std::string calls;

    void Clear_delayRecovery(float seconds) override {
        calls += fmt::format("Clear_delayRecovery({});", seconds);
    }
    void AdddelayRecovery(Handle<UnitView> view) override {
        calls += fmt::format("AdddelayRecovery({});", view->Owner().Name());
    }
};

class NotedCamera : public Component, public BattleCamera {
public:
    std::string calls;

    // The views are noted as a count, and OrEmpty lets an absent array count as 0.
    void CameraShake_C(float delay, float seconds, int strength, int randomness, float x, float y,
                       float z, Views hitViews) override {
        calls += fmt::format("CameraShake_C({}, {}, {}, {}, {}, {}, {}, {});", delay, seconds,
                             strength, randomness, x, y, z, hitViews.OrEmpty().Count());
    }
};

TEST_F(ShownBattle, TheStageIsToldWhomToPutBackAndWhenToShake) {
    const auto stage = SceneObject::Create("KQMgr")->AddComponent<RecoveryStage>();
    const auto [main, mainView] = AddShown({.isLeft = false, .gameId = 1});
    const auto [first, firstView] = AddShown({.isLeft = false, .column = 5, .gameId = 2});
    const auto [second, secondView] = AddShown({.isLeft = false, .column = 4, .gameId = 3});
    // A unit without a view has nothing to put back, so the stage must not hear of it. The other
    // secondary target comes before the main one, whatever the order of the arguments.
    second->MyAni = nullptr;
    Loop().IeRecovery(0.5f, main, Units{second, first});
    EXPECT_EQ(stage->calls,
              "Clear_delayRecovery(0.5);AdddelayRecovery(Figure 2);AdddelayRecovery(Figure 1);");

    Loop().StartRoutine(Loop().IeAtkBack(first));
    RunFrames(2);
    EXPECT_EQ(effects_->calls, "PlayThisTurnEffectS_Vertigo;");

    const auto camera = SceneObject::Create("Camera")->AddComponent<NotedCamera>();
    BattleCamera::Current = camera;
    // The arrays run in parallel: shake i takes element i of each, so the first is 0.1, 1, 3, 5,
    // 7, 9, 11.
    Loop().StartIeSHowShake_C(9, Array<float>{0.1f, 0.2f}, Array<float>{1, 2}, Array<int>{3, 4},
                              Array<int>{5, 6}, Array<float>{7, 8}, Array<float>{9, 10},
                              Array<float>{11, 12}, Views{mainView}, true);
    // The second shake is due at 0.1 + 0.2 = 0.3 seconds. At 0.15 and 0.25 one shake has run, at
    // 0.35 both; counted from the start, the second would already show at 0.25.
    RunSeconds(0.15);
    EXPECT_EQ(camera->calls, "CameraShake_C(0.1, 1, 3, 5, 7, 9, 11, 0);");
    RunSeconds(0.1);  // each shake waits from the one before
    EXPECT_EQ(camera->calls, "CameraShake_C(0.1, 1, 3, 5, 7, 9, 11, 0);");
    RunSeconds(0.1);
    EXPECT_EQ(
        camera->calls,
        "CameraShake_C(0.1, 1, 3, 5, 7, 9, 11, 0);CameraShake_C(0.2, 2, 4, 6, 8, 10, 12, 0);");
    EXPECT_EQ(mainView->calls, "HitNew2;HitNew;");

    camera->calls.clear();
    // In test mode the camera gets a single call at once, before a frame has run, with zeros for
    // the numbers and both views handed over.
    camera->IsTestModl = true;
    Loop().StartIeSHowShake_C(0, Array<float>{0.1f}, Array<float>{1}, Array<int>{3}, Array<int>{5},
                              Array<float>{7}, Array<float>{9}, Array<float>{11},
                              Views{mainView, firstView}, false);
    EXPECT_EQ(camera->calls, "CameraShake_C(0, 0, 0, 0, 0, 0, 0, 2);");
    BattleCamera::Current = nullptr;
}

TEST_F(ShownBattle, ANormalAttackShowsItsChainsOnTheMainTargetAndThenTheOthers) {
    const auto [attacker, attackerView] = AddShown({.gameId = 1});
    const auto [main, mainView] = AddShown({.isLeft = false, .gameId = 2});
    const auto [second, secondView] = AddShown({.isLeft = false, .row = 2, .gameId = 3});
    // The second number of an entry, here 0 or 3, does not reach the effect manager; the ids 11
    // and 12 do. Each target gets both chains before the next target starts, and the flag is true
    // for the main one.
    attacker->m_List_AtkEffectId = EffectChains(
        {EffectChainList({List<int>({11, 0})}), EffectChainList({List<int>({12, 3})})});
    attacker->m_SleRole = main;
    attacker->m_SleSecondary = Units({second});
    Loop().AddNorAtkEffect(attacker, 0.4f);
    EXPECT_EQ(effects_->calls,
              "ClearThisTurn_Normal;"
              "AddThisTurn_NolAtk(1, 2, true, 11, 0.4);AddThisTurn_NolAtk(1, 2, true, 12, 0.4);"
              "AddThisTurn_NolAtk(1, 3, false, 11, 0.4);AddThisTurn_NolAtk(1, 3, false, 12, 0.4);"
              "PlayThisTurn_Normal;");

    // Without the turn's effect manager the call is the script's error, as a missing object is.
    SetGlobal("loop", Handle<CKQBattleLoop>(&Loop()));
    SetGlobal("attacker", attacker);
    // The call goes through Lua from here on, so that the failure can be caught as a script error.
    TurnEffects::Current = nullptr;
    EXPECT_THAT(LuaError("loop:AddNorAtkEffect(attacker, 0.4)"), HasSubstr("turn-effect manager"));
}

}  // namespace
}  // namespace tactics
