/*
 * Checks how buffs end, are counted, renewed, stolen, copied and handed on. Most tests file a
 * hand-made record straight into a unit's list, which brings none of the buff's effects; where an
 * effect matters, the test first applies it to the unit and then checks that the ending undoes it.
 * Grants and transmissible buffs go through the real calls instead, since their tests depend on
 * how those file a skill or refuse it. Results are mostly compared as skill ids in list order.
 */
#include "battle/battle_fixture.h"
#include "battle/skill_records.h"
#include "battle_rules/unit/shield.h"

namespace tactics {
namespace {

using enum TriggerTime;
// One phase for all calls that want one, so that the cases of a test do not differ in it.
constexpr AddShowType kPhase = AddShowType::TurnEnd;

// Two units face each other, each alone on its side. Inside this fixture its own name hides the
// list type called Buffs, which is why the list is written tactics::Buffs here.
class Buffs : public Battle {
protected:
    Buffs() {
        unit = AddUnit({.isLeft = true, .column = 6, .row = 1, .gameId = 1});
        other = AddUnit({.isLeft = false, .column = 6, .row = 1, .gameId = 11});
    }

    /// A buff on `holder` as the scripts make one, with these entries.
    static Ref<BuffTab> Give(Unit& holder, const SkillSpec& skill,
                             std::initializer_list<Ref<Buff_Type_Number>> entries = {}) {
        auto buff = New<BuffTab>();
        buff->Skill = MakeSkill(skill);
        // The holder plays all three roles; a test that needs another attacker sets it on the
        // returned buff.
        buff->AtkRole = buff->HitRole = buff->SkillRole = holder;
        // The turns left start at the full number, so a test that wants a partly spent buff lowers
        // SkillTime afterwards.
        buff->SkillTime = buff->SkillTimeMax = buff->Skill->m_Time;
        for (const auto& entry : entries) {
            buff->Addbuff_Type(entry);
        }
        // Filing it by hand skips any refusal by the holder and leaves its states and attributes
        // as they were.
        holder.m_AftTurnAbtChangeSkills.Add(buff);
        return buff;
    }

    static std::vector<int> SkillIds(const tactics::Buffs& buffs) {
        std::vector<int> ids;
        for (const auto buff : buffs) {
            ids.push_back(buff->Skill->m_Id);
        }
        return ids;
    }

    Handle<Unit> unit, other;
};

// Member pointers let one loop check any state on whichever unit the row uses. Code 7 lowers two
// states, while 35, 36 and 39 share one.
struct FlagUndoRow {
    int code;
    std::vector<bool Unit::*> flags;
};

// Every code that lowers a counted state, and the states that it lowers.
const FlagUndoRow kFlagUndoes[] = {
    {3, {&Unit::m_IsImmDot}},
    {4, {&Unit::m_IsImmDebuff}},
    {5, {&Unit::m_IsImmAbtDown}},
    {6, {&Unit::m_IsImmVertigo}},
    {7, {&Unit::m_IsImmBuff, &Unit::m_IsImmDebuff}},
    {30, {&Unit::m_Absorption}},
    {34, {&Unit::m_IsGuide}},
    {35, {&Unit::m_Vertigo}},
    {36, {&Unit::m_Vertigo}},
    {37, {&Unit::IsSilence}},
    {38, {&Unit::IsCharm}},
    {39, {&Unit::m_Vertigo}},
    {40, {&Unit::m_IsBlind}},
    {47, {&Unit::IsSupportYourself}},
    {50, {&Unit::m_IsBanHpup}},
    {51, {&Unit::m_IsBanBuff}},
    {52, {&Unit::m_IsBanAbtUp}},
    {53, {&Unit::m_IsBanResurrection}},
    {59, {&Unit::m_IsImmGuide}},
    {61, {&Unit::m_IsFocus}},
    {70, {&Unit::m_IsContMain}},
    {80, {&Unit::m_IsBanCounterattack}},
    {81, {&Unit::m_IsBanReflex}},
    {82, {&Unit::m_IsImmContMain}},
    {87, {&Unit::m_BanCardiotonic}},
};

TEST_F(Buffs, EndingLowersTheStatesThatTheBuffGave) {
    for (const FlagUndoRow& row : kFlagUndoes) {
        // Each row gets a new holder under the same id, so that counts left by one code cannot
        // hide a failure of the next.
        CreatRoleData::ClearData();
        const auto holder = AddUnit({.gameId = 1});
        for (const auto flag : row.flags) {
            RaiseFlag(*holder, flag);
            RaiseFlag(*holder, flag);  // by a second buff
        }
        // The state was raised twice, so its count is 2: the first ending leaves 1 and the state
        // still on, the second brings it to 0 and switches it off. The first goes through the call
        // for one buff and the second through the call for a list, so each code is tried on both.
        const auto buff = Give(*holder, {}, {Entry(row.code, 0)});
        BuffTab::RealReMoveBuff_One(*holder, buff, OnRemove, kPhase);
        for (const auto flag : row.flags) {
            EXPECT_TRUE(*holder.*flag) << "code " << row.code << ", one buff left";
        }
        Give(*holder, {}, {Entry(row.code, 0)});
        BuffTab::RealReMoveBuff(*holder, holder->m_AftTurnAbtChangeSkills.Copy(), OnRemove, kPhase);
        for (const auto flag : row.flags) {
            EXPECT_FALSE(*holder.*flag) << "code " << row.code;
        }
    }
}

TEST_F(Buffs, ACodeLowersOnlyItsOwnState) {
    RaiseFlag(*unit, &Unit::m_IsImmContMain);
    RaiseFlag(*unit, &Unit::m_IsContMain);
    // The two states have like names but separate codes, 82 and 70. Ending 82 must leave the count
    // of the other at 1.
    const auto buff = Give(*unit, {}, {Entry(82, 0)});
    BuffTab::RealReMoveBuff_One(*unit, buff, OnRemove, kPhase);
    EXPECT_FALSE(unit->m_IsImmContMain);
    EXPECT_EQ(unit->m_Cout_IsImmContMain, 0);
    EXPECT_TRUE(unit->m_IsContMain);
    EXPECT_EQ(unit->m_Cout_IsContMain, 1);
}

TEST_F(Buffs, EndingTakesBackAttributeChanges) {
    // The sums are kept in ten-thousandths, so 0.2 adds 2000. As a float, 0.09 times 10000 comes
    // out just above 900: rounding down gives 900 on the way in and -901 on the way out, which
    // leaves -1. The sum for maximum HP ends at 10000 rather than 0.
    struct {
        int code;
        float amount;
        void (*add)(Unit&, float);
        int Unit::*sum;
        int left;
    } rows[] = {
        {41, 0.2f, Unit::AddAtk, &Unit::m_BuffAtk, 0},
        {41, 0.09f, Unit::AddAtk, &Unit::m_BuffAtk, -1},  // each way rounds down
        {75, 0.3f, Unit::AddAtk, &Unit::m_BuffAtk, 0},
        {42, 0.25f, Unit::AddDef, &Unit::m_BuffDef, 0},
        {76, 0.25f, Unit::AddDef, &Unit::m_BuffDef, 0},
        {43, 0.1f, Unit::AddCrit, &Unit::m_BuffCrit, 0},
        {77, 0.1f, Unit::AddCrit, &Unit::m_BuffCrit, 0},
        {44, 0.5f, Unit::AddCritDMG, &Unit::m_BuffCritDmg, 0},
        {78, 0.5f, Unit::AddCritDMG, &Unit::m_BuffCritDmg, 0},
        {45, 0.15f, Unit::AddAgile, &Unit::m_BuffAgile, 0},
        {79, 0.15f, Unit::AddAgile, &Unit::m_BuffAgile, 0},
        {85, 0.2f, Unit::AddSuppart, &Unit::m_BuffSuppart, 0},
        {65, 0.2f, Unit::SetDodgeDmg, &Unit::AgileDMG, 0},
        {67, 0.5f, [](Unit& u, float ratio) { Unit::SetHPmax(u, ratio, true); }, &Unit::m_BuffHPmax,
         10000},
    };
    for (const auto& row : rows) {
        CreatRoleData::ClearData();
        const auto holder = AddUnit({.gameId = 1});
        // The record made by Give changes no attribute, so the gain is applied by hand. Its amount
        // must equal the entry's, because the undo takes back what the entry says.
        row.add(*holder, row.amount);
        const auto buff = Give(*holder, {}, {Entry(row.code, row.amount)});
        BuffTab::RealReMoveBuff_One(*holder, buff, OnRemove, kPhase);
        EXPECT_EQ(*holder.*row.sum, row.left) << "code " << row.code;
    }
}

TEST_F(Buffs, ABuffOfAttackAndSilenceEnds) {
    Unit::AddAtk(*unit, 0.2f);
    RaiseFlag(*unit, &Unit::IsSilence);
    RaiseFlag(*unit, &Unit::IsSilence);
    // Read after the gain of 2000, so the first ending returns the sum to its value before the
    // buff, and the second takes it 2000 below that. Code that ends a buff must therefore do so
    // once only.
    const int attack = unit->m_BuffAtk;
    const auto buff = Give(*unit, {}, {Entry(41, 0.2f), Entry(37, 1)});
    BuffTab::RealReMoveBuff_One(*unit, buff, OnRemove, kPhase);
    EXPECT_EQ(unit->m_BuffAtk, attack - 2000);
    EXPECT_EQ(unit->m_Cout_IsSilence, 1);
    EXPECT_TRUE(buff->Remove);
    EXPECT_THAT(SkillIds(unit->m_AftTurnAbtChangeSkills), IsEmpty());

    // Twice is undone twice; nothing keeps count.
    BuffTab::RealReMoveBuff_One(*unit, buff, OnRemove, kPhase);
    EXPECT_EQ(unit->m_BuffAtk, attack - 4000);
    EXPECT_EQ(unit->m_Cout_IsSilence, 0);
}

TEST_F(Buffs, EndingUnlinksWhatTheBuffTied) {
    const auto buff =
        Give(*unit, {.kind = SkillKind::Reflex},
             {Entry(28, 0), Entry(29, 0), Entry(83, 0), Entry(71, 0), Entry(32, 0), Entry(73, 0),
              Entry(14, 0), Entry(8, 0.2f), Entry(55, 0), Entry(54, 0)});
    // A second buff sits in the same lists, to show that the ending picks out its own buff and
    // does not clear the list.
    const auto stays = New<BuffTab>();
    unit->m_AftTurnBackSkills.Add(buff);
    // The braces copy the list objects, but the copies share their contents with the unit's, so
    // adding through them reaches the unit.
    for (const auto& list : {unit->List_Reflex_DeBuff, unit->List_Reflex_Dmg, unit->List_Share,
                             unit->List_Take_Oneself_Devote}) {
        list.Add(buff);
        list.Add(stays);
    }
    for (int i = 0; i < 2; ++i) {
        auto immunity = New<ImmuneDmg_NAtkCout>();
        immunity->buffTab = buff;
        unit->m_List_ImmuneDmg.Add(immunity);
        auto lateImmunity = New<ImmuneDmg_AtkLateCout>();
        lateImmunity->buffTab = buff;
        unit->m_List_ImmuneDmg_Times.Add(lateImmunity);
    }
    // The two shields make 80 together. Ending the first takes away its 50, and both the value and
    // the maximum come down to 30.
    Unit::SetShield(*unit, 50, 1, buff, OnAdd);
    Unit::SetShield(*unit, 30, 1, stays, OnAdd);
    Unit::SetSkillDef(*unit, 0.2f, true);
    Unit::SetClock_Def(*unit, true, 0.5f);
    // The ending does not restore a saved mode that differs from the default here: the unit was
    // built with target mode 1, and 1 is expected again.
    Unit::SetAttacktarget(*unit, buff, 3);

    BuffTab::RealReMoveBuff_One(*unit, buff, OnRemove, kPhase);
    EXPECT_THAT(unit->m_AftTurnBackSkills.View(), IsEmpty());
    for (const auto& list : {unit->List_Reflex_DeBuff, unit->List_Reflex_Dmg, unit->List_Share,
                             unit->List_Take_Oneself_Devote}) {
        EXPECT_EQ(list.View(), ListStore<Ref<BuffTab>>{stays});
    }
    EXPECT_EQ(unit->m_List_ImmuneDmg.Count(), 1);  // the first record only
    EXPECT_EQ(unit->m_List_ImmuneDmg_Times.Count(), 1);
    EXPECT_EQ(unit->ListShield.Count(), 1);
    EXPECT_EQ(unit->Shield_Value, 30);
    EXPECT_EQ(unit->Shield_Value_Max, 30);
    EXPECT_THAT(unit->SkillDefBuff.View(), IsEmpty());
    EXPECT_FALSE(unit->Clock_Def);
    EXPECT_EQ(unit->m_Attacktarget, 1);
}

TEST_F(Buffs, AHeartStimulantSaysWhetherItsRecordWasThere) {
    const auto buff = Give(*unit, {}, {Entry(86, 0)});
    // The record has the same type as the late immunities above, but code 86 looks for it in a
    // list of its own.
    auto record = New<ImmuneDmg_AtkLateCout>();
    record->buffTab = buff;
    unit->m_List_ImmuneDmg_OneHp_Times.Add(record);
    BuffTab::RealReMoveBuff_One(*unit, buff, OnRemove, kPhase);
    EXPECT_THAT(unit->m_List_ImmuneDmg_OneHp_Times.View(), IsEmpty());
    EXPECT_THAT(TakeLog(), HasSubstr("强心剂yichu成功"));

    BuffTab::RealReMoveBuff_One(*unit, buff, OnRemove, kPhase);
    // The first TakeLog emptied the log, so what is read here comes from the second ending, which
    // found no record and must not report success.
    const std::string log = TakeLog();
    EXPECT_THAT(log, HasSubstr("强心剂"));
    EXPECT_THAT(log, testing::Not(HasSubstr("成功")));
}

TEST_F(Buffs, CodesWithoutAnUndoDoNothing) {
    const int buffs = unit->m_BuffAtk, attack = unit->m_RealAtk;
    // The last two codes are near misses of 41, which takes back attack. Matching them by size
    // without the sign, or by the last digits, would show in the attack sum.
    const auto buff =
        Give(*unit, {},
             {Entry(0, 1), Entry(2, 1), Entry(9, 1), Entry(88, 1), Entry(-41, 1), Entry(1041, 1)});
    BuffTab::RealReMoveBuff_One(*unit, buff, OnRemove, kPhase);
    EXPECT_EQ(unit->m_BuffAtk, buffs);
    EXPECT_EQ(unit->m_RealAtk, attack);
}

TEST_F(Buffs, AListEndsAfterLeavingAndKeepsItsRemoveFlags) {
    const auto first = Give(*unit, {.id = 1});
    const auto second = Give(*unit, {.id = 2});
    Give(*unit, {.id = 3});
    // The list names the buffs in another order than the unit holds them. Unlike the call for one
    // buff, which sets Remove on it, this call leaves the flag false.
    BuffTab::RealReMoveBuff(*unit, tactics::Buffs{second, first}, OnRemove, kPhase);
    EXPECT_EQ(SkillIds(unit->m_AftTurnAbtChangeSkills), std::vector<int>{3});
    EXPECT_FALSE(first->Remove);
    EXPECT_FALSE(second->Remove);
    // The argument is the unit's own list and not a copy, and it must still come out empty.
    BuffTab::RealReMoveBuff(*unit, unit->m_AftTurnAbtChangeSkills, OnRemove, kPhase);
    EXPECT_THAT(SkillIds(unit->m_AftTurnAbtChangeSkills), IsEmpty());
}

TEST_F(Buffs, RemovalByClassSparesTheProtected) {
    using enum SkillKind;
    // First class 1 marks buffs and 2 debuffs, and exception 1 protects from removal. So
    // RemoveGoodBuff takes 4, 6 and 7 but spares 9, and RemoveDebuff takes 1, 2, 3 and 5 but
    // spares 8. The ids in each row are those that stay.
    struct {
        const char* name;
        void (*remove)(Unit&, AddShowType);
        std::vector<int> left;
    } rows[] = {
        {"weakenings", BuffTab::RemoveKind<AbtWeaken>, {2, 3, 4, 5, 6, 7, 8, 9}},
        {"stuns", BuffTab::RemoveKind<Vertigo>, {1, 3, 4, 5, 6, 7, 8, 9}},
        {"bans", BuffTab::RemoveKind<Prohibit>, {1, 2, 4, 5, 6, 7, 8, 9}},
        {"recoveries", BuffTab::RemoveKind<Recovery>, {1, 2, 3, 5, 6, 7, 8, 9}},
        {"damage over time", BuffTab::RemoveKind<ContinuousDamage>, {1, 2, 3, 4, 6, 7, 8, 9}},
        {"enhancements", BuffTab::RemoveKind<AbtEnhance>, {1, 2, 3, 4, 5, 7, 8, 9}},
        {"buffs", BuffTab::RemoveGoodBuff, {1, 2, 3, 5, 8, 9}},
        {"debuffs", BuffTab::RemoveDebuff, {4, 6, 7, 8, 9}},
    };
    for (const auto& row : rows) {
        unit->m_AftTurnAbtChangeSkills.Clear();
        Give(*unit, {.id = 1, .firstClass = 2, .kind = AbtWeaken});
        Give(*unit, {.id = 2, .firstClass = 2, .kind = Vertigo});
        Give(*unit, {.id = 3, .firstClass = 2, .kind = Prohibit});
        Give(*unit, {.id = 4, .firstClass = 1, .kind = Recovery});
        Give(*unit, {.id = 5, .firstClass = 2, .kind = ContinuousDamage});
        Give(*unit, {.id = 6, .firstClass = 1, .kind = AbtEnhance});
        Give(*unit, {.id = 7, .firstClass = 1, .kind = Reflex});
        Give(*unit, {.id = 8, .firstClass = 2, .kind = Vertigo, .exceptions = "1"});
        Give(*unit, {.id = 9, .firstClass = 1, .kind = AbtEnhance, .exceptions = "1"});
        row.remove(*unit, kPhase);
        EXPECT_EQ(SkillIds(unit->m_AftTurnAbtChangeSkills), row.left) << row.name;
    }
    // This goes on from what the last row left: 4, 6, 7, 8 and 9. The final argument says whether
    // protection is ignored, so false spares the protected stun 8 and true removes it.
    BuffTab::RemoveBuffType_SkillType2(*unit, Vertigo, kPhase, false);
    EXPECT_EQ(SkillIds(unit->m_AftTurnAbtChangeSkills), (std::vector<int>{4, 6, 7, 8, 9}));
    BuffTab::RemoveBuffType_SkillType2(*unit, Vertigo, kPhase, true);
    EXPECT_EQ(SkillIds(unit->m_AftTurnAbtChangeSkills), (std::vector<int>{4, 6, 7, 9}));
}

// The unit gets five skills from a teammate, each with its own moment. Exception 1 keeps 53 from
// being removed, exception 15 keeps 55 from being stolen, and 54 is the only one of class 2.
class Grants : public Buffs {
protected:
    Grants() {
        granter = AddUnit({.isLeft = true, .column = 5, .row = 1, .gameId = 2, .order = 2});
        for (const SkillSpec& spec : {SkillSpec{.id = 51, .moment = 102},
                                      SkillSpec{.id = 52, .kind = SkillKind::Reflex, .moment = 105},
                                      SkillSpec{.id = 53, .moment = 111, .exceptions = "1"},
                                      SkillSpec{.id = 54, .firstClass = 2, .moment = 116},
                                      SkillSpec{.id = 55, .moment = 104, .exceptions = "15"}}) {
            // The granter must own the skill first, since GetSkill is told only its id. The 3 is
            // the number of turns that the grant lasts.
            granter->m_Skills.Add(MakeSkill(spec));
            BuffTab::GetSkill(kPhase, *granter, *unit, 3, spec.id, true);
        }
    }

    Handle<Unit> granter;
};

TEST_F(Grants, EndOutOfTheirMomentsList) {
    // A grant is filed twice, in the list of all grants and in the list of its moment, and must
    // leave both. A leftover in the second would remain after the first no longer shows it.
    BuffTab::RemoveGotSkill(*unit, unit->m_GotAllSkill.At(0), OnRemove, kPhase);
    EXPECT_EQ(SkillIds(unit->m_GotAllSkill), (std::vector<int>{52, 53, 54, 55}));
    EXPECT_THAT(unit->m_GotBefAtkSkills.View(), IsEmpty());

    BuffTab::RemoveBuffType_SkillType2(*unit, SkillKind::Reflex, kPhase, false);
    EXPECT_EQ(SkillIds(unit->m_GotAllSkill), (std::vector<int>{53, 54, 55}));
    EXPECT_THAT(unit->m_GotAftHitSkills.View(), IsEmpty());

    BuffTab::RemoveGoodBuff(*unit, kPhase);  // every removable grant, of any class
    EXPECT_EQ(SkillIds(unit->m_GotAllSkill), std::vector<int>{53});
    EXPECT_EQ(unit->m_GotRoundStart.Count(), 1);
}

TEST_F(Grants, CountAsBuffs) {
    Give(*unit, {.id = 1, .firstClass = 1});
    Give(*unit, {.id = 2, .firstClass = 2});
    Give(*unit, {.id = 3, .firstClass = 2});
    Give(*unit, {.id = 4, .firstClass = 3});
    // One buff of class 1 and the five grants make 6. Grant 54 counts here despite its class 2, so
    // the debuffs are just 2 and 3, and class 3 counts in neither.
    EXPECT_EQ(BuffTab::UpBuffNumber(*unit), 6);
    EXPECT_EQ(BuffTab::DeBuffNumber(*unit), 2);
}

TEST_F(Buffs, ResetsGiveBackTheFullTurns) {
    using enum SkillKind;
    // Each buff is cut to 1 of its 9 turns before the call, so a 9 marks one that was reset.
    // Exception 17 keeps 4 and 5 out of it. Buff 2 is both a debuff and damage over time, so two
    // of the rows reset it.
    struct {
        const char* name;
        void (*reset)(Unit&);
        std::vector<int> turns;
    } rows[] = {
        {"debuffs", BuffTab::ResetDownSkillTime, {1, 9, 9, 1, 1}},
        {"buffs", BuffTab::ResetUpSkillTime, {9, 1, 1, 1, 1}},
        {"damage over time", BuffTab::ResetContinuedHitSkillTime, {1, 9, 1, 1, 1}},
    };
    for (const auto& row : rows) {
        unit->m_AftTurnAbtChangeSkills.Clear();
        Give(*unit, {.id = 1, .firstClass = 1, .turns = 9});
        Give(*unit, {.id = 2, .firstClass = 2, .kind = ContinuousDamage, .turns = 9});
        Give(*unit, {.id = 3, .firstClass = 2, .turns = 9});
        Give(*unit,
             {.id = 4, .firstClass = 1, .kind = ContinuousDamage, .turns = 9, .exceptions = "17"});
        Give(*unit, {.id = 5, .firstClass = 2, .turns = 9, .exceptions = "17"});
        for (const auto buff : unit->m_AftTurnAbtChangeSkills) {
            buff->SkillTime = 1;
        }
        row.reset(*unit);
        std::vector<int> turns;
        for (const auto buff : unit->m_AftTurnAbtChangeSkills) {
            turns.push_back(buff->SkillTime);
        }
        EXPECT_EQ(turns, row.turns) << row.name;
    }
}

TEST_F(Buffs, AStolenBuffIsAppliedAnewToTheThief) {
    // Just 1 and 2 can be taken: exceptions 15 and 1 hold back 3 and 4, and 5 is a debuff.
    Give(*unit, {.id = 1, .turns = 4})->SkillTime = 1;
    Give(*unit, {.id = 2, .turns = 2});
    Give(*unit, {.id = 3, .exceptions = "15"});
    Give(*unit, {.id = 4, .exceptions = "1"});
    Give(*unit, {.id = 5, .firstClass = 2});
    // Starting at 1 shows that the theft adds to the count and does not set it: 1 and two stolen
    // buffs make 3.
    other->ThisTurnPlunder = 1;
    BuffTab::Plunder(*other, *unit, nullptr, kPhase);
    EXPECT_EQ(other->ThisTurnPlunder, 3);
    EXPECT_EQ(SkillIds(unit->m_AftTurnAbtChangeSkills), (std::vector<int>{3, 4, 5}));
    ASSERT_EQ(SkillIds(other->m_AftTurnAbtChangeSkills), (std::vector<int>{1, 2}));
    const auto stolen = other->m_AftTurnAbtChangeSkills.At(0);
    EXPECT_EQ(stolen->SkillTime, 4);  // the skill's own turns
    // The thief becomes the attacker, while SkillRole still names the unit that the buff came
    // from.
    EXPECT_EQ(stolen->AtkRole, other);
    EXPECT_EQ(stolen->SkillRole, unit);
}

TEST_F(Buffs, AStolenBuffThatTheThiefRefusesIsLost) {
    Give(*unit, {.id = 1});
    // This state makes the thief refuse the buff. The theft still takes it from its owner and
    // still counts it, so afterwards neither unit has it.
    RaiseFlag(*other, &Unit::m_IsImmBuff);
    BuffTab::Plunder(*other, *unit, nullptr, kPhase);
    EXPECT_EQ(other->ThisTurnPlunder, 1);
    EXPECT_THAT(SkillIds(unit->m_AftTurnAbtChangeSkills), IsEmpty());
    EXPECT_THAT(SkillIds(other->m_AftTurnAbtChangeSkills), IsEmpty());
}

TEST_F(Grants, AreStolenAsGrantsOfTheirGranter) {
    // 51 and 52 change hands. 53 and 55 are held by their exceptions and 54 by its class.
    // SkillRole stays with the granter, a third unit, and the thief files 51 under its moment as
    // well.
    BuffTab::Plunder(*other, *unit, nullptr, kPhase);
    EXPECT_EQ(other->ThisTurnPlunder, 0);  // grants are not counted
    EXPECT_EQ(SkillIds(unit->m_GotAllSkill), (std::vector<int>{53, 54, 55}));
    EXPECT_EQ(SkillIds(other->m_GotAllSkill), (std::vector<int>{51, 52}));
    EXPECT_EQ(other->m_GotAllSkill.At(0)->SkillRole, granter);
    EXPECT_EQ(other->m_GotAllSkill.At(0)->SkillTime, 3);
    EXPECT_EQ(other->m_GotBefAtkSkills.Count(), 1);
}

TEST_F(Buffs, ACopyLeavesTheSourceAndSeesADeath) {
    const auto atDeath = Give(*unit, {.id = 1});
    atDeath->Skill->m_Trgger_conditionIsAnd = 1;
    auto condition = New<Trgger_TypeAndValu>();
    condition->Type = 26;
    atDeath->Skill->m_Trgger_condition_Type.Add(condition);
    Give(*unit, {.id = 2});

    // Copying raises ThisTurnPlunder just as stealing does, here by 2.
    BuffTab::CopyBuff(*other, *unit, nullptr, kPhase);
    EXPECT_EQ(SkillIds(unit->m_AftTurnAbtChangeSkills), (std::vector<int>{1, 2}));
    EXPECT_EQ(SkillIds(other->m_AftTurnAbtChangeSkills), (std::vector<int>{1, 2}));
    EXPECT_EQ(other->ThisTurnPlunder, 2);

    // A new thief starts with an empty list, so what it holds is what the theft brought. That is
    // buff 2 alone: the trigger condition of type 26 keeps buff 1 from being stolen, though it did
    // not keep it from being copied.
    const auto thief = AddUnit({.isLeft = false, .column = 5, .gameId = 12, .order = 2});
    BuffTab::Plunder(*thief, *unit, nullptr, kPhase);
    EXPECT_EQ(SkillIds(thief->m_AftTurnAbtChangeSkills), std::vector<int>{2});
}

TEST_F(Buffs, AStandInTakesTheCellAndTheDebuffs) {
    const auto standIn = AddUnit({.isLeft = true, .column = 4, .row = 2, .gameId = 2, .order = 2});
    const auto debuff = Give(*unit, {.id = 1, .firstClass = 2, .turns = 3});
    // A spent turn and a foreign attacker show that a debuff taken over goes on as it was, with 2
    // turns left, whereas a stolen buff starts again with its full turns and a new attacker.
    debuff->SkillTime = 2;
    debuff->AtkRole = other;
    Give(*unit, {.id = 2, .firstClass = 2, .exceptions = "1"});
    Give(*unit, {.id = 3, .firstClass = 1});

    // The two units swap cells, (6, 1) for (4, 2), and the board must agree with their positions.
    // Debuff 2 stays because it is protected, and 3 because it is a buff.
    BuffTab::Oneself_Devote(*unit, *standIn);
    EXPECT_EQ(std::pair(unit->PosX, unit->PosY), std::pair(4, 2));
    EXPECT_EQ(std::pair(standIn->PosX, standIn->PosY), std::pair(6, 1));
    EXPECT_EQ(Loop().m_ChessboardLeft[2][4], 1);
    EXPECT_EQ(Loop().m_ChessboardLeft[1][6], 2);
    EXPECT_EQ(SkillIds(unit->m_AftTurnAbtChangeSkills), (std::vector<int>{2, 3}));
    ASSERT_EQ(SkillIds(standIn->m_AftTurnAbtChangeSkills), std::vector<int>{1});
    const auto taken = standIn->m_AftTurnAbtChangeSkills.At(0);
    EXPECT_EQ(taken->SkillTime, 2);
    EXPECT_EQ(taken->AtkRole, other);
}

/// A left team of four in turn order, the second of which holds a transmissible buff.
class Transmission : public Battle {
protected:
    Transmission() {
        // Ids 1 to 3 fill the rows of column 6, and 4 goes to row 1 of column 5. Order equals id,
        // so unit N is team[N - 1] throughout.
        for (int id = 1; id <= 4; ++id) {
            team.push_back(AddUnit(
                {.column = id <= 3 ? 6 : 5, .row = 1 + (id - 1) % 3, .gameId = id, .order = id}));
        }
        skill = MakeSkill({.id = 70, .turns = 3});
        skill->Transmit = true;
    }

    // Applies the skill by the real call, with the holder in all three roles. The holder must
    // accept the skill and have no such buff yet, since the first entry of its list is returned as
    // the new one.
    Ref<BuffTab> Hold(int id) {
        const auto holder = team[id - 1];
        EXPECT_TRUE(Unit::SubSkill_AndUseEffect(kPhase, 0, holder, holder, holder, skill,
                                                DmgTransfer::OriginalDmg, true, false, 0,
                                                AtkShowType::Immediately, OnAdd, false, 0));
        return holder->m_AftTurnAbtChangeSkills.At(0);
    }

    // Lists the units with a buff in turn order. Those marked as removed are looked at too, so a
    // buff left on a dead unit would show.
    std::vector<int> Holders() const {
        std::vector<int> ids;
        for (const auto& unit : team) {
            if (!unit->m_AftTurnAbtChangeSkills.IsEmpty()) {
                ids.push_back(unit->m_GameID);
            }
        }
        return ids;
    }

    // Marks the unit as gone and ends its buffs for the given reason. The reason decides the
    // outcome: OnDead and OnDying pass a transmissible buff on, OnRemove does not. A copy is
    // handed over because the ending takes buffs out of the list itself.
    void Die(int id, TriggerTime trigger = OnDead) {
        const auto unit = team[id - 1];
        unit->Remove = true;
        BuffTab::RealReMoveBuff(*unit, unit->m_AftTurnAbtChangeSkills.Copy(), trigger, kPhase);
    }

    std::vector<Handle<Unit>> team;
    Ref<CKQSkill> skill;
};

TEST_F(Transmission, PassesToTheNextInOrder) {
    const auto buff = Hold(2);
    Die(2);
    EXPECT_EQ(Holders(), std::vector<int>{3});
    // The count of passes goes up on the old buff and is carried over to the new one, so it
    // reaches 2 after the next death. The new holder gets the full 3 turns and becomes the
    // attacker.
    EXPECT_EQ(buff->Transmit_Cout, 1);
    const auto passed = team[2]->m_AftTurnAbtChangeSkills.At(0);
    EXPECT_EQ(passed->Transmit_Cout, 1);
    EXPECT_EQ(passed->SkillTime, 3);
    EXPECT_EQ(passed->AtkRole, team[2]);

    Die(3, OnDying);
    EXPECT_EQ(Holders(), std::vector<int>{4});
    EXPECT_EQ(team[3]->m_AftTurnAbtChangeSkills.At(0)->Transmit_Cout, 2);
}

TEST_F(Transmission, SkipsThoseWhoRefuseAndNeverWrapsFromTheMiddle) {
    Hold(2);
    RaiseFlag(*team[2], &Unit::m_IsImmBuff);
    Die(2);
    EXPECT_EQ(Holders(), std::vector<int>{4});
}

TEST_F(Transmission, IsLostWhenNobodyAfterTakesIt) {
    Hold(2);
    // Unit 1 would accept the buff, but it comes before the dead unit in the order, so it is not
    // offered it and the buff is lost.
    RaiseFlag(*team[2], &Unit::m_IsImmBuff);
    RaiseFlag(*team[3], &Unit::m_IsImmBuff);
    Die(2);
    EXPECT_THAT(Holders(), IsEmpty());
}

TEST_F(Transmission, TheLastHandsItToTheFirst) {
    Hold(4);
    // Nobody follows unit 4, so the search begins again at the front, passes over unit 1, which
    // refuses, and ends at 2.
    RaiseFlag(*team[0], &Unit::m_IsImmBuff);
    Die(4);
    EXPECT_EQ(Holders(), std::vector<int>{2});
}

TEST_F(Transmission, OnlyADeathPassesItOn) {
    Hold(2);
    Die(2, OnRemove);
    EXPECT_THAT(Holders(), IsEmpty());
    // The other half of the rule: this is a real death, but the skill may not be transmitted.
    skill->Transmit = false;
    Hold(2);
    Die(2);
    EXPECT_THAT(Holders(), IsEmpty());
}

}  // namespace
}  // namespace tactics
