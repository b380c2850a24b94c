/*
 * Exercises how a used skill becomes a timed buff on a unit: who receives it, how many turns it
 * keeps, which states refuse it and which lists it is filed in. The tests share a board of four
 * units, and most of them send a skill through Apply into Unit::SubSkill_AndUseEffect, then read
 * the lists of the receiving unit. Later tests enter through AddAndUseSkill, AddSkill_ListSle or
 * BuffTab::GetSkill, where targets are picked or a skill is granted. Static battle counters are
 * compared with a value read just before, so their starting point does not matter.
 */
#include "battle/battle_fixture.h"
#include "battle/skill_records.h"
#include "battle_rules/constants.h"
#include "battle_rules/unit/shield.h"

namespace tactics {
namespace {

/// A left caster and a right holder in the front column, each with a mate behind.
class SkillUse : public Battle {
protected:
    // Left units carry the ids 1 and 2 and right ones 11 and 12, so an id in a failure message
    // tells the side. The target table near the end compares against these ids directly.
    SkillUse() {
        caster = AddUnit({.isLeft = true, .column = 6, .row = 1, .gameId = 1});
        ally = AddUnit({.isLeft = true, .column = 5, .row = 1, .gameId = 2, .order = 2});
        holder = AddUnit({.isLeft = false, .column = 6, .row = 1, .gameId = 11});
        enemy = AddUnit({.isLeft = false, .column = 5, .row = 1, .gameId = 12, .order = 2});
    }

    // Uses the skill with one unit as both attacker and skill owner, and returns whether it was
    // taken. With turns at 0 the buff lasts as long as the skill's own m_Time; another value
    // replaces it, so a 2-turn skill given 5 lasts 5.
    static bool Apply(const Ref<CKQSkill>& skill, Handle<Unit> from, Handle<Unit> to, int turns = 0,
                      DmgTransfer transfer = DmgTransfer::OriginalDmg,
                      bool skipsConditions = false) {
        // The first true marks the target as the main one (IsMianTar), and the last 0 becomes the
        // buff's Transmit_Cout. The test below passes other values for both and reads them back.
        return Unit::SubSkill_AndUseEffect(AddShowType::TurnEnd, turns, from, to, from, skill,
                                           transfer, true, false, 0, AtkShowType::Immediately,
                                           TriggerTime::OnAdd, skipsConditions, 0);
    }

    // Turns left on each buff, in list order. One comparison therefore checks the number of buffs,
    // their lengths and the order in which they landed; a unit without buffs gives an empty
    // vector.
    static std::vector<int> Durations(const Unit& unit) {
        std::vector<int> turns;
        for (const auto buff : unit.m_AftTurnAbtChangeSkills) {
            turns.push_back(buff->SkillTime);
        }
        return turns;
    }

    // GoogleTest builds a new fixture for each test, so the constructor fills these again and no
    // test sees another's handles.
    Handle<Unit> caster, ally, holder, enemy;
};

// Attacker, target and skill owner are three different units here, so mixing up two of them would
// fail a check. Apply cannot do this, as it passes one unit for two of the roles.
TEST_F(SkillUse, ABuffLandsWithItsSkillsData) {
    const auto skill = MakeSkill({.id = 5, .turns = 3});
    skill->BeHitTrans = true;
    skill->BeHit_Cout = 2;
    skill->BeHit_SkillId = 77;
    // The turns argument is 0, so both SkillTime and SkillTimeMax must come out as the skill's own
    // 3.
    EXPECT_TRUE(Unit::SubSkill_AndUseEffect(
        AddShowType::TurnEnd, 0, caster, holder, ally, skill, DmgTransfer::OriginalDmg, false,
        false, 0, AtkShowType::Immediately, TriggerTime::OnAdd, false, 4));
    ASSERT_EQ(holder->m_AftTurnAbtChangeSkills.Count(), 1);
    const auto buff = holder->m_AftTurnAbtChangeSkills.At(0);
    EXPECT_EQ(buff->AtkRole, caster);
    EXPECT_EQ(buff->HitRole, holder);
    EXPECT_EQ(buff->SkillRole, ally);
    EXPECT_EQ(buff->Skill, skill);
    EXPECT_EQ(buff->SkillTime, 3);
    EXPECT_EQ(buff->SkillTimeMax, 3);
    EXPECT_FALSE(buff->IsMianTar);
    EXPECT_EQ(buff->Transmit_Cout, 4);
    EXPECT_TRUE(buff->BeHitTrans);
    EXPECT_EQ(buff->BeHit_Cout, 2);
    EXPECT_EQ(buff->BeHit_SkillId, 77);
    EXPECT_THAT(holder->m_AftTurnBackSkills.View(), IsEmpty());
    EXPECT_THAT(CBattleData::List_Atk_Show.View(), IsEmpty());  // nothing is staged without views
}

// The second check compares the entries of the two lists: the general list and the reflection list
// must hold the same buff, not two separate ones.
TEST_F(SkillUse, AReflectingBuffIsFiledTwice) {
    Apply(MakeSkill({.kind = SkillKind::Reflex}), caster, holder);
    EXPECT_EQ(holder->m_AftTurnBackSkills.Count(), 1);
    EXPECT_EQ(holder->m_AftTurnBackSkills.At(0), holder->m_AftTurnAbtChangeSkills.At(0));
}

// Both sides hold a reflector, so a debuff that could bounce again would return to the holder. It
// has to stop at the caster after the first bounce.
TEST_F(SkillUse, ADebuffBouncesOffAReflectorOnce) {
    holder->List_Reflex_DeBuff.Add(New<BuffTab>());
    caster->List_Reflex_DeBuff.Add(New<BuffTab>());
    const auto debuff = MakeSkill({.firstClass = CKQSkill::kDebuff});
    EXPECT_TRUE(Apply(debuff, caster, holder));
    EXPECT_THAT(holder->m_AftTurnAbtChangeSkills.View(), IsEmpty());
    ASSERT_EQ(caster->m_AftTurnAbtChangeSkills.Count(), 1);
    const auto buff = caster->m_AftTurnAbtChangeSkills.At(0);
    // After the bounce the holder counts as the attacker, while the skill still belongs to the
    // unit that used it.
    EXPECT_EQ(buff->AtkRole, holder);
    EXPECT_EQ(buff->SkillRole, caster);

    // NotShare does not prevent the bounce. The debuff reaches the caster again and, having the
    // same id, takes the place of the first, so the count stays at 1.
    EXPECT_TRUE(Apply(debuff, caster, holder, 0, DmgTransfer::NotShare));
    EXPECT_EQ(caster->m_AftTurnAbtChangeSkills.Count(), 1);  // refreshed
    // Both of these transfer kinds switch reflection off, so the debuff lands on the holder. The
    // second pass replaces the buff of the first, which is why one remains after two uses.
    for (const auto transfer : {DmgTransfer::NotBack, DmgTransfer::NotBackAndShare}) {
        EXPECT_TRUE(Apply(debuff, caster, holder, 0, transfer));
    }
    EXPECT_EQ(holder->m_AftTurnAbtChangeSkills.Count(), 1);
    // The id differs from the debuff's 1, so this adds an entry instead of replacing one. It also
    // shows that the holder's reflector lets a buff through.
    Apply(MakeSkill({.id = 2}), caster, holder);  // a buff
    EXPECT_EQ(holder->m_AftTurnAbtChangeSkills.Count(), 2);
}

// The counter moves before the missing target is noticed, so a refused use still costs one number.
// The holder's reflector plays no part, because the target passed is null, and nothing comes back
// to the caster.
TEST_F(SkillUse, AnAbsentHolderIsRefusedAfterCounting) {
    holder->List_Reflex_DeBuff.Add(New<BuffTab>());
    const int before = CBattleData::m_SkillGameIdCout;
    EXPECT_FALSE(Apply(MakeSkill({.firstClass = CKQSkill::kDebuff}), caster, nullptr));
    EXPECT_EQ(CBattleData::m_SkillGameIdCout, before + 1);
    EXPECT_THAT(caster->m_AftTurnAbtChangeSkills.View(), IsEmpty());
}

// One use is refused by buff immunity and the other lands, yet both count, giving before + 2.
TEST_F(SkillUse, EveryAttemptAdvancesTheSkillCounter) {
    RaiseFlag(*holder, &Unit::m_IsImmBuff);
    const int before = CBattleData::m_SkillGameIdCout;
    EXPECT_FALSE(Apply(MakeSkill({}), caster, holder));
    EXPECT_TRUE(Apply(MakeSkill({}), caster, caster));
    EXPECT_EQ(CBattleData::m_SkillGameIdCout, before + 2);
}

// Replacement goes by skill id alone, not by who applied it. The ally's 5-turn use removes the
// caster's 3-turn one and leaves a buff whose attacker is the ally.
TEST_F(SkillUse, ASkillOfTheSameIdIsReplacedUnlessItStacks) {
    const auto skill = MakeSkill({.id = 8, .turns = 2});
    Apply(skill, caster, holder, 3);
    Apply(skill, ally, holder, 5);  // whoever applied the first
    EXPECT_EQ(Durations(*holder), std::vector<int>{5});
    EXPECT_TRUE(holder->m_AftTurnAbtChangeSkills.At(0)->AtkRole == ally);

    // The exception code in the string lets this skill stack. Its two uses stay side by side
    // behind the buff of id 8, giving 5, 3, 4 in order of arrival.
    const auto stacking = MakeSkill({.id = 9, .exceptions = "2"});
    Apply(stacking, caster, holder, 3);
    Apply(stacking, caster, holder, 4);
    EXPECT_EQ(Durations(*holder), (std::vector<int>{5, 3, 4}));
}

// The share applies to instants, resets and skills of no class, and only when the skill's own
// turns are used. Half of 3 is 1.5, which comes out as 2; turns passed explicitly stay at 3, as do
// the plain enhancement and weakening.
TEST_F(SkillUse, ADodgingHolderKeepsHalfTheTurnsOfSomeSkills) {
    holder->ThisTurnDoge = true;
    struct {
        const char* name;
        int firstClass;
        SkillKind kind;
        // Passed to Apply; 0 leaves the skill's own 3 turns in force.
        int given;
        int turns;
    } rows[] = {
        {"a timed instant", CKQSkill::kInstant, SkillKind::Null, 0, 2},
        {"a timed instant given its turns", CKQSkill::kInstant, SkillKind::Null, 3, 3},
        {"a buff", CKQSkill::kBuff, SkillKind::AbtEnhance, 0, 3},
        {"a debuff", CKQSkill::kDebuff, SkillKind::AbtWeaken, 0, 3},
        {"a reset buff", CKQSkill::kBuff, SkillKind::Reset, 0, 2},
        {"a reset debuff given its turns", CKQSkill::kDebuff, SkillKind::Reset, 3, 3},
        {"a skill of no class", 0, SkillKind::Null, 0, 2},
    };
    // Each row gets a fresh id and a cleared list, so a leftover buff cannot be replaced by, or
    // counted with, the one under test.
    int id = 100;
    for (const auto& row : rows) {
        holder->m_AftTurnAbtChangeSkills.Clear();
        Apply(MakeSkill({.id = ++id, .firstClass = row.firstClass, .kind = row.kind, .turns = 3}),
              caster, holder, row.given);
        EXPECT_EQ(Durations(*holder), std::vector<int>{row.turns}) << row.name;
    }
    // The same kind of instant on a holder that does not dodge keeps all 3 turns, which ties the
    // shortening to ThisTurnDoge.
    holder->ThisTurnDoge = false;
    holder->m_AftTurnAbtChangeSkills.Clear();
    Apply(MakeSkill({.firstClass = CKQSkill::kInstant, .turns = 3}), caster, holder);
    EXPECT_EQ(Durations(*holder), std::vector<int>{3});
}

// Tells rounding up from rounding to nearest: 2.1 must become 3, where nearest would give 2. The
// half in the test above cannot separate the two, as 1.5 gives 2 either way.
TEST_F(SkillUse, TheDodgersShareIsTheBattlesVariable) {
    holder->ThisTurnDoge = true;
    const float share = CBattleData::m_AgileDebuff;
    CBattleData::m_AgileDebuff = 0.7f;  // 0.7 of 3 is 2.1
    Apply(MakeSkill({.firstClass = CKQSkill::kInstant, .turns = 3}), caster, holder);
    // The share is static and would carry over into later tests, so it is put back as soon as the
    // skill has been used.
    CBattleData::m_AgileDebuff = share;
    EXPECT_EQ(Durations(*holder), std::vector<int>{3});
}

// With no turns there is nothing to keep, so the skill is only noted for this turn. The same
// instant used twice is noted twice, and a buff without turns is noted too. A skill of no class is
// accepted but leaves no note.
TEST_F(SkillUse, InstantSkillsAreNotedAndLeaveNoBuff) {
    const auto instant = MakeSkill({.firstClass = CKQSkill::kInstant, .turns = 0});
    EXPECT_TRUE(Apply(instant, caster, holder));
    EXPECT_TRUE(Apply(instant, caster, holder));
    const auto buffWithoutTurns = MakeSkill({.firstClass = CKQSkill::kBuff, .turns = 0});
    EXPECT_TRUE(Apply(buffWithoutTurns, caster, holder));
    EXPECT_TRUE(Apply(MakeSkill({.firstClass = 0, .turns = 0}), caster, holder));
    EXPECT_EQ(holder->m_ThisTrun_SKillType_3.View(),
              (ListStore<Ref<CKQSkill>>{instant, instant, buffWithoutTurns}));
    EXPECT_THAT(holder->m_AftTurnAbtChangeSkills.View(), IsEmpty());
}

// The skill's reach overrides the target passed in: the holder is named, yet only the caster gets
// the buff.
TEST_F(SkillUse, ASelfSkillLandsOnItsCaster) {
    Apply(MakeSkill({.reach = SkillReach::Self}), caster, holder);
    EXPECT_EQ(caster->m_AftTurnAbtChangeSkills.Count(), 1);
    EXPECT_THAT(holder->m_AftTurnAbtChangeSkills.View(), IsEmpty());
}

// The same skill object is used twice, so only the skipsConditions argument can explain the
// different result. Nobody is dying, which makes the condition fail when it is tested.
TEST_F(SkillUse, ConditionsAreTestedUnlessSkipped) {
    const auto skill = MakeSkill({});
    skill->m_Trgger_conditionIsAnd = 1;
    auto condition = New<Trgger_TypeAndValu>();
    condition->Type = 27;  // only while dying
    skill->m_Trgger_condition_Type.Add(condition);
    EXPECT_FALSE(Apply(skill, caster, holder));
    EXPECT_TRUE(Apply(skill, caster, holder, 0, DmgTransfer::OriginalDmg, true));
}

/// The states that refuse skills, and what lets a skill through despite them.
struct RefusalRow {
    const char* name;
    SkillSpec skill;
    // Raised on the receiving unit before the skill is used; null leaves that unit plain.
    bool Unit::*holderState;
    // Raised on the unit that uses the skill; null leaves it plain.
    bool Unit::*casterState;
    // The answer expected both from the check alone and from a full use of the skill.
    bool allowed;
    // Makes the caster its own target, so that one unit plays both roles.
    bool onItself = false;
};

// No row raises more than one state, so a refusal can be traced to it; the two sacrifice rows
// raise none and turn on the target instead. Neighbouring rows often differ in one detail. A
// recovery by a banned caster passes with the default 2 turns and fails with 0, and a reflection
// by a banned caster fails only when it is for oneself.
const RefusalRow kRefusals[] = {
    {"a buff on the buff-immune", {}, &Unit::m_IsImmBuff, nullptr, false},
    {"a buff passing immunity", {.exceptions = "3"}, &Unit::m_IsImmBuff, nullptr, true},
    {"a debuff on the buff-immune", {.firstClass = 2}, &Unit::m_IsImmBuff, nullptr, true},
    {"a debuff on the debuff-immune", {.firstClass = 2}, &Unit::m_IsImmDebuff, nullptr, false},
    {"a debuff ignoring debuff immunity",
     {.firstClass = 2, .exceptions = "14"},
     &Unit::m_IsImmDebuff,
     nullptr,
     true},
    {"a debuff passing immunity",
     {.firstClass = 2, .exceptions = "3"},
     &Unit::m_IsImmDebuff,
     nullptr,
     true},
    {"a ban on the debuff-immune",
     {.firstClass = 2, .kind = SkillKind::Prohibit},
     &Unit::m_IsImmDebuff,
     nullptr,
     true},
    {"a recovery on the banned", {.kind = SkillKind::Recovery}, &Unit::m_IsBanHpup, nullptr, false},
    {"a recovery ignoring bans",
     {.kind = SkillKind::Recovery, .exceptions = "4"},
     &Unit::m_IsBanHpup,
     nullptr,
     true},
    {"a timed recovery by the banned",
     {.kind = SkillKind::Recovery},
     nullptr,
     &Unit::m_IsBanHpup,
     true},
    {"an instant recovery by the banned",
     {.kind = SkillKind::Recovery, .turns = 0},
     nullptr,
     &Unit::m_IsBanHpup,
     false},
    {"a reflection on the banned",
     {.kind = SkillKind::Reflex},
     &Unit::m_IsBanReflex,
     nullptr,
     false},
    {"a reflection for oneself by the banned",
     {.kind = SkillKind::Reflex, .reach = SkillReach::Self},
     nullptr,
     &Unit::m_IsBanReflex,
     false},
    {"a reflection for another by the banned",
     {.kind = SkillKind::Reflex},
     nullptr,
     &Unit::m_IsBanReflex,
     true},
    {"a resurrection on the banned",
     {.kind = SkillKind::Resurrection},
     &Unit::m_IsBanResurrection,
     nullptr,
     false},
    {"damage over time on the immune",
     {.firstClass = 2, .kind = SkillKind::ContinuousDamage},
     &Unit::m_IsImmDot,
     nullptr,
     false},
    {"a stun on the immune",
     {.firstClass = 2, .kind = SkillKind::Vertigo},
     &Unit::m_IsImmVertigo,
     nullptr,
     false},
    {"a weakening on the immune",
     {.firstClass = 2, .kind = SkillKind::AbtWeaken},
     &Unit::m_IsImmAbtDown,
     nullptr,
     false},
    {"a weakening ignoring bans",
     {.firstClass = 2, .kind = SkillKind::AbtWeaken, .exceptions = "4"},
     &Unit::m_IsImmAbtDown,
     nullptr,
     true},
    {"an enhancement on the banned",
     {.kind = SkillKind::AbtEnhance},
     &Unit::m_IsBanAbtUp,
     nullptr,
     false},
    {"a counterattack on the banned",
     {.kind = SkillKind::Counterattack},
     &Unit::m_IsBanCounterattack,
     nullptr,
     false},
    {"an instant counterattack by the banned",
     {.kind = SkillKind::Counterattack, .turns = 0},
     nullptr,
     &Unit::m_IsBanCounterattack,
     false},
    {"a heart stimulant on the banned",
     {.kind = SkillKind::Cardiotonic},
     &Unit::m_BanCardiotonic,
     nullptr,
     false},
    {"a sacrifice for an enemy", {.kind = SkillKind::Oneself_Devote}, nullptr, nullptr, false},
    {"a sacrifice for oneself",
     {.kind = SkillKind::Oneself_Devote, .reach = SkillReach::Self},
     nullptr,
     nullptr,
     false,
     true},
};

// Asks ExceptionAndState first and then uses the skill in full, so the two must agree on each row.
TEST_F(SkillUse, HoldersRefuseByTheirStates) {
    for (const RefusalRow& row : kRefusals) {
        // Flags are counted and would stay raised, so each row starts with new units. The handles
        // made by the fixture's constructor are not used here.
        CreatRoleData::ClearData();
        const auto from = AddUnit({.isLeft = true, .gameId = 1});
        const auto to = row.onItself ? from : AddUnit({.isLeft = false, .gameId = 11});
        // RaiseFlag throws for a member that kCountedFlags does not list, so a new row can name
        // only states from that table.
        if (row.holderState) {
            RaiseFlag(*to, row.holderState);
        }
        if (row.casterState) {
            RaiseFlag(*from, row.casterState);
        }
        const auto skill = MakeSkill(row.skill);
        EXPECT_EQ(Unit::ExceptionAndState(skill->Skilltype1 == CKQSkill::kBuff, *to, *skill, from),
                  row.allowed)
            << row.name;
        EXPECT_EQ(Apply(skill, from, to), row.allowed) << row.name;
    }
}

// Completes the two sacrifice rows above: an enemy and the caster itself are refused, a mate is
// accepted. The skill is the same as in the enemy row, so the unit passed in decides.
TEST_F(SkillUse, ASacrificeIsForADifferentUnitOfOnesSide) {
    const auto sacrifice = MakeSkill({.kind = SkillKind::Oneself_Devote});
    EXPECT_TRUE(Apply(sacrifice, caster, ally));
    EXPECT_EQ(ally->m_AftTurnAbtChangeSkills.Count(), 1);
}

// Neither a target nor a list is given, so the reach alone picks the units. Each of the four gets
// exactly one buff, and none counts as a main target.
TEST_F(SkillUse, WholeSidesAndCharm) {
    const auto forEnemies = MakeSkill({.id = 1, .reach = SkillReach::AllEnemy});
    const auto forAllies = MakeSkill({.id = 2, .reach = SkillReach::AllWe});
    Unit::AddAndUseSkill(0, *caster, Skills{forEnemies, forAllies}, AtkShowType::Immediately,
                         TriggerTime::OnAdd, nullptr, nullptr);
    for (const auto& unit : {caster, ally, holder, enemy}) {
        EXPECT_EQ(unit->m_AftTurnAbtChangeSkills.Count(), 1) << unit->m_GameID;
        EXPECT_FALSE(unit->m_AftTurnAbtChangeSkills.At(0)->IsMianTar);
    }
    EXPECT_EQ(holder->m_AftTurnAbtChangeSkills.At(0)->Skill, forEnemies);
    EXPECT_EQ(ally->m_AftTurnAbtChangeSkills.At(0)->Skill, forAllies);

    // Charm turns AllEnemy onto the caster's own side while AllWe still lands there. With the new
    // ids 3 and 4, caster and ally go from 1 buff to 3, and the holder stays at 1.
    RaiseFlag(*caster, &Unit::IsCharm);
    Unit::AddAndUseSkill(0, *caster,
                         Skills{MakeSkill({.id = 3, .reach = SkillReach::AllEnemy}),
                                MakeSkill({.id = 4, .reach = SkillReach::AllWe})},
                         AtkShowType::Immediately, TriggerTime::OnAdd, nullptr, nullptr);
    EXPECT_EQ(caster->m_AftTurnAbtChangeSkills.Count(), 3);
    EXPECT_EQ(ally->m_AftTurnAbtChangeSkills.Count(), 3);
    EXPECT_EQ(holder->m_AftTurnAbtChangeSkills.Count(), 1);
}

// A list of targets takes precedence over the single one: the holder is passed as well but gets
// nothing until the list is null.
TEST_F(SkillUse, TargetedSkillsGoToTheListOrTheOneTarget) {
    const auto skill = MakeSkill({});
    Unit::AddAndUseSkill(0, *caster, Skills{skill}, AtkShowType::Immediately, TriggerTime::OnAdd,
                         holder, Units{ally, enemy});
    EXPECT_THAT(holder->m_AftTurnAbtChangeSkills.View(), IsEmpty());
    EXPECT_EQ(ally->m_AftTurnAbtChangeSkills.Count(), 1);
    EXPECT_EQ(enemy->m_AftTurnAbtChangeSkills.Count(), 1);
    // The leading 4 is the number of turns, which replaces the skill's own 2. A unit reached as
    // the single target counts as the main one.
    Unit::AddAndUseSkill(4, *caster, Skills{skill}, AtkShowType::Immediately, TriggerTime::OnAdd,
                         holder, nullptr);
    EXPECT_EQ(Durations(*holder), std::vector<int>{4});
    EXPECT_TRUE(holder->m_AftTurnAbtChangeSkills.At(0)->IsMianTar);
}

// The two arrays are read in pairs as offsets from the target's cell: (0,0) is the holder at
// column 6, and (1,0) is the enemy behind it at column 5.
TEST_F(SkillUse, ARangedCounterattackReachesAroundEachTarget) {
    caster->m_AtkRange = Array<int>{0, 1};
    caster->m_AtkRange_2 = Array<int>{0, 0};
    const auto counter = MakeSkill({.kind = SkillKind::Counterattack_Range});
    Unit::AddAndUseSkill(0, *caster, Skills{counter}, AtkShowType::Immediately, TriggerTime::OnAdd,
                         holder, nullptr);
    EXPECT_EQ(holder->m_AftTurnAbtChangeSkills.Count(), 1);
    EXPECT_EQ(enemy->m_AftTurnAbtChangeSkills.Count(), 1);
    EXPECT_EQ(caster->m_SleRole, holder);
    EXPECT_TRUE(enemy->m_AftTurnAbtChangeSkills.At(0)->IsMianTar);  // as a direct use

    // A stunned caster does not use the skill. The new id matters, because a repeat of id 1 would
    // replace the old buff and leave the count at 1 even if the skill had landed.
    RaiseFlag(*caster, &Unit::m_Vertigo);
    Unit::AddAndUseSkill(0, *caster,
                         Skills{MakeSkill({.id = 2, .kind = SkillKind::Counterattack_Range})},
                         AtkShowType::Immediately, TriggerTime::OnAdd, holder, nullptr);
    EXPECT_EQ(holder->m_AftTurnAbtChangeSkills.Count(), 1);
}

// Here even the first unit of the list is a secondary target, unlike the direct use above.
TEST_F(SkillUse, TheListSleFormMakesSecondaryTargets) {
    Unit::AddSkill_ListSle(AddShowType::AftAtk, 0, Units{holder, enemy}, MakeSkill({}), caster,
                           AtkShowType::Immediately, TriggerTime::OnAdd);
    EXPECT_FALSE(holder->m_AftTurnAbtChangeSkills.At(0)->IsMianTar);
    EXPECT_FALSE(enemy->m_AftTurnAbtChangeSkills.At(0)->IsMianTar);
    // A null skill has to be tolerated; there is nothing to check beyond the call returning.
    Unit::AddSkill_ListSle(AddShowType::AftAtk, 0, Units{holder}, nullptr, caster,
                           AtkShowType::Immediately, TriggerTime::OnAdd);
}

// A grant looks up the id among the caster's own skills, so 42 yields nothing. Moment 102 files
// the skill in the before-attack list as well, while 108 leaves it only in the list of all grants.
TEST_F(SkillUse, GrantsFileTheSkillByItsMoment) {
    const auto granted = MakeSkill({.id = 40, .moment = 102});
    const auto unfiled = MakeSkill({.id = 41, .moment = 108});
    caster->m_Skills.Add(granted);
    caster->m_Skills.Add(unfiled);
    BuffTab::GetSkill(AddShowType::TurnEnd, *caster, *holder, 2, 40, false);
    BuffTab::GetSkill(AddShowType::TurnEnd, *caster, *holder, 3, 41, false);
    BuffTab::GetSkill(AddShowType::TurnEnd, *caster, *holder, 3, 42, false);  // not the caster's
    EXPECT_EQ(holder->m_GotAllSkill.Count(), 2);
    EXPECT_EQ(holder->m_GotBefAtkSkills.View(), ListStore<Ref<CKQSkill>>{granted});
    const auto grant = holder->m_GotAllSkill.At(1);
    EXPECT_EQ(grant->Skill, unfiled);
    EXPECT_EQ(grant->AtkRole, caster);
    EXPECT_EQ(grant->SkillRole, caster);
    EXPECT_EQ(grant->SkillTimeMax, 3);
    EXPECT_TRUE(grant->IsMianTar);

    // The same skill from the same unit replaces the grant; from another unit it does not.
    BuffTab::GetSkill(AddShowType::TurnEnd, *caster, *holder, 5, 40, false);
    // The old grant is removed and the new one appended, so the skill of id 40 moves from index 0
    // to index 1. Its entry in the before-attack list is swapped too, or that list would now hold
    // two.
    EXPECT_EQ(holder->m_GotAllSkill.Count(), 2);
    EXPECT_EQ(holder->m_GotAllSkill.At(1)->SkillTime, 5);
    EXPECT_EQ(holder->m_GotBefAtkSkills.View(), ListStore<Ref<CKQSkill>>{granted});
    ally->m_Skills.Add(granted);
    BuffTab::GetSkill(AddShowType::TurnEnd, *ally, *holder, 5, 40, false);
    EXPECT_EQ(holder->m_GotAllSkill.Count(), 3);
    EXPECT_EQ(holder->m_GotBefAtkSkills.View(), (ListStore<Ref<CKQSkill>>{granted, granted}));
}

// Debuff immunity refuses an ordinary grant. The last argument forces it through and also turns
// off replacement, so two identical forced grants leave two entries in both lists.
TEST_F(SkillUse, GrantsAreRefusedLikeDebuffsUnlessForced) {
    caster->m_Skills.Add(MakeSkill({.id = 40, .moment = 105}));
    RaiseFlag(*holder, &Unit::m_IsImmDebuff);
    BuffTab::GetSkill(AddShowType::TurnEnd, *caster, *holder, 2, 40, false);
    EXPECT_THAT(holder->m_GotAllSkill.View(), IsEmpty());
    BuffTab::GetSkill(AddShowType::TurnEnd, *caster, *holder, 2, 40, true);
    BuffTab::GetSkill(AddShowType::TurnEnd, *caster, *holder, 2, 40, true);
    EXPECT_EQ(holder->m_GotAllSkill.Count(), 2);
    EXPECT_EQ(holder->m_GotAftHitSkills.Count(), 2);
}

// The sum stays at the place of the first entry with that code. Comparing floats exactly works
// here because 0.1f + 0.2f rounds to 0.3f in single precision.
TEST_F(SkillUse, EntriesOfOneCodeAddUp) {
    BuffTab buff;
    buff.Addbuff_Type(Entry(41, 0.1f));
    buff.Addbuff_Type(Entry(42, 0.5f));
    buff.Addbuff_Type(Entry(41, 0.2f));
    ASSERT_EQ(buff.List_buff_Type_Number.Count(), 2);
    EXPECT_EQ(buff.List_buff_Type_Number.At(0)->m_Number, 0.3f);
    EXPECT_EQ(buff.List_buff_Type_Number.At(1)->m_Type, 42);
}

// An id of 0 stands for nobody chosen. MainSle picks the target only if it is the main one and
// ScendSle only if it is not; Self gives the attacker whatever the flag says.
TEST_F(SkillUse, EffectTargetsByKind) {
    using enum EffectReach;
    struct {
        EffectReach reach;
        bool isMain;
        int id;
    } rows[] = {
        {Self, false, 1},
        {AkkWe, false, 11},
        {SkillSle, true, 11},
        {MainSle, true, 11},
        {MainSle, false, 0},
        {En_MainSle, true, 11},
        {ScendSle, false, 11},
        {ScendSle, true, 0},
        {En_ScendSle, false, 11},
        {Null, true, 0},
        {static_cast<EffectReach>(9), true, 0},
    };
    for (const auto& row : rows) {
        const auto chosen = Unit::SleHitRole_SkillEffect(caster, holder, row.reach, row.isMain);
        EXPECT_EQ(chosen ? chosen->m_GameID : 0, row.id) << static_cast<int>(row.reach);
    }
    EXPECT_EQ(Unit::SleHitRole2(caster, holder, Self), caster);
    EXPECT_EQ(Unit::SleHitRole2(caster, holder, MainSle), holder);
    EXPECT_EQ(Unit::SleRandom(3, caster), caster);
}

}  // namespace
}  // namespace tactics
