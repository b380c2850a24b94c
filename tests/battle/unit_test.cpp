/*
 * Checks the state that a unit carries through a battle: counted flags, attributes with their
 * buffs and limits, target-mode overrides, turn starts and ends, charging, death and construction.
 * The flags and attributes are changed from Lua, so the script binding is tested along with the
 * rule; the other tests call the unit directly. Tables of cases reset what they share before each
 * case, because units, static limits and the random sequence would otherwise carry over.
 */
#include <algorithm>
#include <cstring>
#include <memory>

#include "battle/battle_fixture.h"
#include "battle_rules/buffs/buff.h"
#include "battle_rules/unit/flags.h"
#include "platform/reflect/class_info.h"

namespace tactics {
namespace {

// A setter called with true adds one to the count and with false takes one off, and the flag holds
// while the count is above 0. The count may go negative: after {false, true} it is back at 0 with
// the flag still down, and one more true raises it.
TEST_F(Battle, CountedFlagsHoldWhileAnyGiverLasts) {
    const struct {
        const char* name;
        std::vector<bool> calls;
        bool flag;
        int count;
    } cases[] = {
        {"given twice, taken once", {true, true, false}, true, 1},
        {"given twice, taken twice", {true, true, false, false}, false, 0},
        {"taken first", {false}, false, -1},
        {"a debt is only paid off", {false, true}, false, 0},
        {"and then it holds", {false, true, true}, true, 1},
    };
    const auto unit = AddUnit({});
    SetGlobal("unit", unit);
    for (const CountedFlag& row : kCountedFlags) {
        for (const auto& c : cases) {
            SCOPED_TRACE(fmt::format("{}: {}", row.setter, c.name));
            // One unit serves the whole table, so flag and count are set back by hand, past the
            // setter.
            unit.Get()->*row.flag = false;
            unit.Get()->*row.count = 0;
            for (const bool call : c.calls) {
                // fmt writes a bool as true or false, which Lua reads as the same literal.
                Lua(fmt::format("Game.CBattleRoleData.{}(unit, {})", row.setter, call));
            }
            EXPECT_EQ(unit.Get()->*row.flag, c.flag);
            EXPECT_EQ(unit.Get()->*row.count, c.count);
        }
    }
    // Makes a change in the number of counted flags show up here.
    EXPECT_EQ(std::size(kCountedFlags), 23u);
}

TEST_F(Battle, AttributesRoundInSinglePrecisionWithinTheirLimits) {
    const struct {
        const char* name;
        const char* script;
        const char* value;
        double expected;
    } cases[] = {
        {"attack held at the floor", "U.AddAtk(u, -0.9)", "u.m_RealAtk", 200},
        {"attack held at the cap", "U.AddAtk(u, 5)", "u.m_RealAtk", 4000},
        {"a ratio of 0.7", "U.AddAtk(u, 0.7)", "u.m_BuffAtk", 7000},
        {"a ratio of 0.39 falls short", "U.AddDef(u, 0.39)", "u.m_BuffDef", 3899},
        {"0.09 added and undone", "U.AddDef(u, 0.09) U.AddDef(u, -0.09)", "u.m_BuffDef", -1},
        {"defence above its cap", "U.AddDef(u, 1.5)", "u.m_RealDef", 1},
        {"defence below its floor", "U.AddDef(u, -0.5)", "u.m_RealDef", 0},
        {"crossed limits: the cap first", "Game.CBattleData.m_MinDef = 2 U.AddDef(u, 2.9)",
         "u.m_RealDef", 1},
        {"a lock overrides buffs", "U.SetClock_Def(u, true, 0.5) U.AddDef(u, 0.2)", "u.m_RealDef",
         0.5},
        {"an unlock brings them back",
         "U.SetClock_Def(u, true, 0.5) U.AddDef(u, 0.2) U.SetClock_Def(u, false, 0)", "u.m_RealDef",
         0.3f},
        {"a locked crit", "U.SetClock_Crit(u, true, 0.25) U.AddCrit(u, 0.5)", "u.RealCrit", 0.25},
        {"agility", "U.AddAgile(u, 0.25)", "u.m_RealAgile", 0.35f},
        {"critical damage has no cap", "U.AddCritDMG(u, 3)", "u.RealCritDmg", 3.5},
        {"support no lower than 0", "U.AddSuppart(u, -1)", "u.m_RealSuppart", 0},
        {"support no lower than m_MinAgi",
         "Game.CBattleData.m_MinAgi = 0.05 U.AddSup(u, -1) Game.CBattleData.m_MinAgi = 0",
         "u.m_RealSuppart", 0.05f},
        {"skill defence, twice", "U.SetSkillDef(u, 0.1, true) U.SetSkillDef(u, 0.1, true)",
         "u.SkillDef", 600},
        {"skill defence, one taken back",
         "U.SetSkillDef(u, 0.1, true) U.SetSkillDef(u, 0.1, true) U.SetSkillDef(u, 0.1, false)",
         "u.SkillDef", 300},
        {"skill defence, all taken back",
         "U.SetSkillDef(u, 0.1, true) U.SetSkillDef(u, 0.1, false)", "u.RealSkillDef", 0},
        {"skill defence capped", "U.SetSkillDef(u, 3, true)", "u.RealSkillDef", 0.7f},
        {"an absent entry is not taken", "U.SetSkillDef(u, 0.1, true) U.SetSkillDef(u, 0.2, false)",
         "u.SkillDefBuff.Count", 1},
        {"skill attack, twice", "U.SetSkillAtk(u, 0.25, true) U.SetSkillAtk(u, 0.25, true)",
         "u.RealSkillAtk", 0.5},
        {"skill attack keeps its last sum",
         "U.SetSkillAtk(u, 0.25, true) U.SetSkillAtk(u, 0.25, false)", "u.SkillAtk", 2500},
        {"dodge damage adds", "U.SetDodgeDmg(u, 0.39) U.SetDodgeDmg(u, 0.39)", "u.AgileDMG", 7800},
        {"maximum held at its floor", "U.SetHPmax(u, -0.9, false)", "u.m_HPmax", 1000},
        {"and the hit points with it", "U.SetHPmax(u, -0.9, false)", "u.m_HP", 1000},
        {"raising it again", "U.SetHPmax(u, -0.9, false) U.SetHPmax(u, 0.5, true)", "u.m_HPmax",
         3000},
        {"raises no hit points", "U.SetHPmax(u, -0.9, false) U.SetHPmax(u, 0.5, true)", "u.m_HP",
         1000},
        {"properties write the fields", "u.BuffAtk = 5 u.HP = 7", "u.m_BuffAtk + u.m_HP", 12},
    };
    // A global shorthand that the scripts of the table use.
    Lua("U = Game.CBattleRoleData");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreatRoleData::ClearData();
        SetGlobal("u", AddUnit({.hp = 5000,
                                .attack = 1000,
                                .defence = 0.1f,
                                .agility = 0.1f,
                                .crit = 0.1f,
                                .critDamage = 0.5f,
                                .support = 0.1f}));
        Lua(c.script);
        // Compares as float within a few units in the last place, since the attributes are
        // themselves single precision.
        EXPECT_FLOAT_EQ(Eval<double>(c.value), c.expected);
        // The limit is static and outlives the unit, so the case that raises it to 2 would spoil
        // the defence of later ones.
        Lua("Game.CBattleData.m_MinDef = 0");
    }
}

TEST_F(Battle, TheLatestSurvivingOverrideDecidesTheTargetMode) {
    const auto unit = AddUnit({.targetMode = 2});
    const auto first = New<BuffTab>(), second = New<BuffTab>();
    Unit::SetAttacktarget(*unit, first, 3);
    Unit::SetAttacktarget(*unit, second, 5);
    // Setting `first` again makes it the latest, ahead of `second`. Once it is removed a single
    // override is left, so no older entry of `first` stays behind.
    Unit::SetAttacktarget(*unit, first, 3);
    EXPECT_EQ(unit->m_Attacktarget, 3);
    Unit::RemoveAttackmode(*unit, first);
    EXPECT_EQ(unit->m_Attacktarget, 5);
    EXPECT_EQ(unit->Attacktarget_type.Count(), 1);
    // A buff that never set an override changes nothing when removed.
    Unit::RemoveAttackmode(*unit, New<BuffTab>());
    EXPECT_EQ(unit->m_Attacktarget, 5);
    Unit::RemoveAttackmode(*unit, second);
    // With the last override gone the unit returns to the mode it was made with.
    EXPECT_EQ(unit->m_Attacktarget, 2);
}

// A dodge needs a draw below the agility in ten-thousandths. At 0.5 the bound is 5000, so 4883 and
// 2304 dodge while 8476, 7175 and 7804 do not. One draw more or less per turn would shift this
// pattern.
TEST_F(Battle, EachTurnStartDrawsOnceForTheDodge) {
    const struct {
        const char* name;
        float agility;
        std::vector<bool> dodges;
    } cases[] = {
        // The draws are 8476, 4883, 7175, 2304, 7804.
        {"never", 0, {false, false, false, false, false}},
        {"half the time", 0.5f, {false, true, false, true, false}},
        {"always", 1, {true, true, true, true, true}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CreatRoleData::ClearData();
        // Rewinds the draws, so that each case sees the same five.
        Loop().SetInitState();
        const auto unit = AddUnit({.agility = c.agility});
        std::vector<bool> dodges;
        for (size_t i = 0; i < c.dodges.size(); ++i) {
            // Dirties the per-turn records before each start, so the checks after the loop prove
            // that TrunStart clears them.
            unit->ThisTurnKill_S.Add(3);
            unit->LastTurnDMG = 5;
            unit->TrunStart();
            dodges.push_back(unit->ThisTurnDoge);
        }
        EXPECT_EQ(dodges, c.dodges);
        EXPECT_TRUE(unit->ThisTurnKill_S.IsEmpty());
        EXPECT_EQ(unit->LastTurnDMG, 0);
    }
}

TEST_F(Battle, TurnEndsCountBuffsDownAndEndThoseThatRunOut) {
    const auto unit = AddUnit({});
    std::vector<Ref<BuffTab>> buffs;
    // The order matters: buffs[2] below is the one with 2 turns and buffs[3] the one with -1,
    // which never counts down. The first turn end removes those with 0 and 1, the second the one
    // that has gone from 2 to 1.
    for (const int turns : {0, 1, 2, -1}) {
        const auto buff = New<BuffTab>();
        buff->Skill = New<CKQSkill>();
        buff->HitRole = unit;
        buff->SkillTime = turns;
        unit->m_AftTurnAbtChangeSkills.Add(buff);
        buffs.push_back(buff);
    }
    unit->TrunEnd(0);
    EXPECT_EQ(unit->m_AftTurnAbtChangeSkills.Count(), 2);
    EXPECT_EQ(buffs[2]->SkillTime, 1);
    EXPECT_EQ(buffs[3]->SkillTime, -1);
    unit->TrunEnd(0);
    EXPECT_EQ(unit->m_AftTurnAbtChangeSkills.Count(), 1);
    EXPECT_EQ(unit->m_AftTurnAbtChangeSkills.At(0), buffs[3]);
}

TEST_F(Battle, AChargeUnitAlternatesAlsoHeadless) {
    const auto charger = AddUnit({.occupation = 3});
    std::string turns;
    for (int i = 0; i < 4; ++i) {
        // The mask is asked before Xulilens, which moves the unit on to its next state. A turn
        // reads "mc" when the unit is masked and charges and "-a" when it is not and acts, and the
        // two alternate.
        turns += charger->UIheadMask() ? 'm' : '-';
        turns += charger->Xulilens() ? 'c' : 'a';
    }
    EXPECT_EQ(turns, "mc-amc-a");

    const auto stunned = AddUnit({.column = 5, .gameId = 2, .occupation = 3});
    stunned->SetIsChargedFalse(false);  // off the charge: it would act
    // Picks the flag by its position in kCountedFlags, so reordering that table changes what this
    // test raises. With the flag up Xulilens returns true although the charge is off, and leaves
    // IsCharged false.
    kCountedFlags[1].Set(*stunned, true);
    EXPECT_TRUE(stunned->Xulilens());
    EXPECT_FALSE(stunned->IsCharged);
    // A unit without the charging occupation is not held back.
    EXPECT_FALSE(AddUnit({.column = 4, .gameId = 3})->Xulilens());
}

TEST_F(Battle, ADeathLeavesTheTeamUnlessTheBattleIsOver) {
    const auto first = AddUnit({.gameId = 1});
    const auto second = AddUnit({.column = 5, .gameId = 2});
    // With `second` and this enemy alive neither side is empty, so the first death does not end
    // the fight.
    AddUnit({.isLeft = false, .gameId = 3});
    const auto buff = New<BuffTab>();
    buff->Skill = New<CKQSkill>();
    buff->HitRole = first;
    first->m_AftTurnAbtChangeSkills.Add(buff);

    Unit::AtkEndSetDead(false, *first);
    EXPECT_TRUE(first->Remove);
    EXPECT_TRUE(first->m_AftTurnAbtChangeSkills.IsEmpty());
    EXPECT_FALSE(Loop().m_LeftTeam.Contains(first));
    EXPECT_TRUE(first->CanSetDeadPos);  // headless: no place to note
    EXPECT_FALSE(Loop().FightEnd);

    // From here on a dead unit has to stay in its team's list.
    Loop().FightEnd = true;
    Unit::AtkEndSetDead(false, *second);
    EXPECT_TRUE(Loop().m_LeftTeam.Contains(second));

    // Reports a removed unit once: the first call returns true and sets both marks, the next
    // returns false. A unit still alive gets false as well.
    EXPECT_TRUE(first->SetDead());
    EXPECT_TRUE(first->ShowEdDead && first->AtkEndRemove);
    EXPECT_FALSE(first->SetDead());
    EXPECT_FALSE(AddUnit({.column = 3, .gameId = 4})->SetDead());
}

// A unit's memory is not cleared before it is made, and is often a destroyed unit's.
TEST_F(Battle, AUnitMadeOverOldBytesStartsAsOneMadeOverZeros) {
    // Undoes what `made` does: the memory came from a plain operator new, so destructor and
    // release are called separately.
    const auto unmake = [](Unit* unit) {
        unit->~Unit();
        ::operator delete(unit);
    };
    const auto made = [&](std::byte fill) {
        auto* memory = static_cast<std::byte*>(::operator new(sizeof(Unit)));
        // Gives the memory a known content first; a field that the constructor does not set keeps
        // the fill byte.
        std::fill_n(memory, sizeof(Unit), fill);
        return std::unique_ptr<Unit, decltype(unmake)>(::new (memory) Unit, unmake);
    };
    const auto zeros = made(std::byte{0});
    const auto old = made(std::byte{0xA5});
    int compared = 0;
    // Climbs from Unit through its base classes, so inherited fields are compared too.
    for (const ClassInfo* type = &ClassOf<Unit>(); type; type = type->base) {
        for (const FieldInfo& field : type->fields) {
            // Passes over fields that have no place in the object and types that are not trivial,
            // whose bytes may rightly differ between two equal units.
            if (!field.locator || field.isStatic || !field.type->isTrivial) {
                continue;
            }
            SCOPED_TRACE(field.name);
            const void* a = field.Address(static_cast<Object*>(zeros.get()));
            const void* b = field.Address(static_cast<Object*>(old.get()));
            // A field left unset would hold 0x00 bytes in one unit and 0xA5 in the other.
            EXPECT_EQ(std::memcmp(a, b, field.type->size), 0);
            ++compared;
        }
    }
    // Keeps the test from passing on an empty or nearly empty field list.
    EXPECT_GT(compared, 100);
}

}  // namespace
}  // namespace tactics
