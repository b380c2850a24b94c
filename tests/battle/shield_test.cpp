/*
 * Checks the effects that protect a unit: shields, fortress cover, self-sacrifice and immunity to
 * damage. Each is kept in a list on the unit and tied to a BuffTab, and the tie is the buff object
 * itself, so ending a buff removes the entries that point to it. Shields also keep a running total
 * and a maximum on the unit, which must follow each change to a single shield.
 */
#include "battle_rules/unit/shield.h"

#include "battle/battle_fixture.h"
#include "battle_rules/buffs/buff.h"
#include "battle_rules/constants.h"

namespace tactics {
namespace {

class Shields : public Battle {
protected:
    /// A buff on `unit` whose ending takes its shield along, as the scripts note it.
    Ref<BuffTab> ShieldBuff(const Handle<Unit>& unit) {
        // A new buff for each shield, since a shield is found again by its buff. It also goes into
        // m_AftTurnAbtChangeSkills, where the tests count how many buffs outlive a hit.
        const auto buff = New<BuffTab>();
        buff->Skill = New<CKQSkill>();
        buff->HitRole = unit;
        const auto entry = New<Buff_Type_Number>();
        entry->m_Type = 14;
        buff->Addbuff_Type(entry);
        unit->m_AftTurnAbtChangeSkills.Add(buff);
        return buff;
    }

    Handle<Unit> UnitWithShields(const std::vector<int>& values, int type = 1) {
        // Each case adds a default unit with the same game id, so the battle is emptied first.
        // Handles to units of earlier cases must not be used after this.
        CreatRoleData::ClearData();
        const auto unit = AddUnit({});
        for (const int value : values) {
            Unit::SetShield(*unit, value, type, ShieldBuff(unit), TriggerTime::OnAdd);
        }
        return unit;
    }
};

TEST_F(Shields, AbsorbInTheOrderReceived) {
    // Damage is negative, and so is what remains of it. With shields of 100 and 50, -120 breaks
    // the first and takes 20 from the second, leaving 30 and nothing to pass on; -200 leaves -50.
    // A type 1 shield goes, with its buff, when a hit exceeds its value; at exactly 0 it stays.
    // Type 2 shields stay at 0 even when broken.
    const struct {
        const char* name;
        int type, damage, left;
        std::vector<int> values;
        int total, buffs;
    } cases[] = {
        {"first breaks, second dented", 1, -120, 0, {30}, 30, 1},
        {"both break", 1, -200, -50, {}, 0, 0},
        {"emptied exactly, it holds", 1, -100, 0, {0, 50}, 50, 2},
        {"lasting ones stay broken", 2, -200, -50, {0, 0}, 0, 2},
        {"a small hit", 1, -20, 0, {80, 50}, 130, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto unit = UnitWithShields({100, 50}, c.type);
        EXPECT_EQ(unit->Shield_Value, 150);
        EXPECT_EQ(Shield::UseShield(*unit, c.damage, nullptr, AddShowType::NorAtk), c.left);
        std::vector<int> values;
        for (const auto shield : unit->ListShield) {
            values.push_back(shield->Value);
        }
        EXPECT_EQ(values, c.values);
        EXPECT_EQ(unit->Shield_Value, c.total);
        EXPECT_EQ(unit->m_AftTurnAbtChangeSkills.Count(), c.buffs);
    }
    // Without shields the damage comes back unchanged.
    EXPECT_EQ(Shield::UseShield(*UnitWithShields({}), -70, nullptr, AddShowType::NorAtk), -70);
    EXPECT_TRUE(CBattleData::List_Atk_Show.IsEmpty());  // headless: no numbers
}

TEST_F(Shields, RefillUpToTheirFirstValue) {
    // A refill stops at the shield's first value: 100 - 50 + 80 would be 130 and becomes 100,
    // while 100 - 10 + 5 = 95 fits.
    const struct {
        const char* name;
        int used, refill, value;
    } cases[] = {
        {"half used", 50, 80, 100},
        {"a little used", 10, 5, 95},
        {"full", 0, 80, 100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto unit = UnitWithShields({100});
        Shield::UseShield(*unit, -c.used, nullptr, AddShowType::NorAtk);
        const auto buff = unit->ListShield.At(0)->BuffTab;
        Unit::SetShield(*unit, c.refill, 1, buff, TriggerTime::OnEveryRound);
        // A refill for a buff that has no shield must neither add one nor change the totals, so
        // the value checked below comes from the call before.
        Unit::SetShield(*unit, c.refill, 1, New<BuffTab>(), TriggerTime::OnEveryRound);
        EXPECT_EQ(unit->ListShield.At(0)->Value, c.value);
        EXPECT_EQ(unit->Shield_Value, c.value);
        EXPECT_EQ(unit->Shield_Value_Max, 100);
    }
}

TEST_F(Shields, LeaveWithTheirBuff) {
    const auto unit = UnitWithShields({100, 50});
    // Ending the second shield's buff takes its 50 out of the total and the maximum alike.
    BuffTab::RealReMoveBuff_One(*unit, unit->ListShield.At(1)->BuffTab, TriggerTime::OnTimeOut,
                                AddShowType::TurnEnd);
    EXPECT_EQ(unit->ListShield.Count(), 1);
    EXPECT_EQ(unit->Shield_Value, 100);
    EXPECT_EQ(unit->Shield_Value_Max, 100);
    // This buff has no shield on the unit, so nothing may be taken away.
    Shield::ReMoveShield_TimeOutOrRemove(*unit, New<BuffTab>(), TriggerTime::OnRemove);
    EXPECT_EQ(unit->Shield_Value, 100);
}

TEST_F(Battle, AFortressCoversTheLivingAroundIt) {
    const auto fortress = AddUnit({.column = 3, .row = 2, .gameId = 1});
    std::map<std::pair<int, int>, Handle<Unit>> others;
    int gameId = 1;
    // The fortress stands in column 3, row 2. Columns 2 and 4 are one step away and are covered,
    // here diagonally; columns 1 and 5 are two steps away and are not.
    for (const int column : {1, 2, 4, 5}) {
        for (const int row : {1, 3}) {
            others[{column, row}] = AddUnit({.column = column, .row = row, .gameId = ++gameId});
        }
    }
    const auto enemy = AddUnit({.isLeft = false, .column = 3, .row = 1, .gameId = 99});
    const auto buff = New<BuffTab>();
    // The buff and its rounds sit in two parallel lists, so an entry has to be added to both.
    fortress->List_Fortress_Mainbody.Add(buff);
    fortress->List_Fortress_Mainbody_Round.Add(1);
    fortress->Fortress_SetNew();
    for (const auto& [cell, unit] : others) {
        SCOPED_TRACE(fmt::format("column {}, row {}", cell.first, cell.second));
        EXPECT_EQ(unit->List_Fortress.Count(), cell.first == 2 || cell.first == 4 ? 1 : 0);
    }
    EXPECT_TRUE(fortress->List_Fortress.IsEmpty());
    EXPECT_TRUE(enemy->List_Fortress.IsEmpty());

    // Moving away takes the cover along.
    fortress->PosX = 5;
    // From column 5 the unit at column 2 is three steps away and loses its cover, while the one at
    // column 4, row 3 is still next to the fortress and keeps it.
    fortress->Fortress_OnMove();
    EXPECT_EQ(others[std::pair(2, 1)]->List_Fortress.Count(), 0);
    EXPECT_EQ(others[std::pair(4, 3)]->List_Fortress.Count(), 1);
    Unit::RemoveFortress(*fortress, buff);
    EXPECT_EQ(others[std::pair(4, 3)]->List_Fortress.Count(), 0);
    EXPECT_TRUE(fortress->List_Fortress_Mainbody_Round.IsEmpty());
}

TEST_F(Battle, ASelfSacrificeLastsWhileItsCasterStandsIn) {
    const auto caster = AddUnit({.gameId = 1});
    const auto covered = AddUnit({.column = 5, .gameId = 2});
    const auto buff = New<BuffTab>();
    buff->Skill = New<CKQSkill>();
    buff->AtkRole = caster;
    buff->HitRole = covered;
    covered->List_Take_Oneself_Devote.Add(buff);
    covered->m_AftTurnAbtChangeSkills.Add(buff);
    // The buff on the covered unit is not enough: the caster must list that unit as well. Ending
    // the sacrifice therefore has to clear both lists and the buff.
    EXPECT_FALSE(Unit::CanDevote(*covered));
    caster->List_Cast_Oneself_Devote.Add(covered);
    EXPECT_TRUE(Unit::CanDevote(*covered));

    covered->ClearList_Oneself_Devote(*caster);
    EXPECT_FALSE(Unit::CanDevote(*covered));
    EXPECT_TRUE(caster->List_Cast_Oneself_Devote.IsEmpty());
    EXPECT_TRUE(covered->List_Take_Oneself_Devote.IsEmpty());
    EXPECT_TRUE(covered->m_AftTurnAbtChangeSkills.IsEmpty());
}

TEST_F(Battle, ScriptsKeepImmunitiesUntilTheirBuffEnds) {
    SetGlobal("unit", AddUnit({}));
    // `first`, `second` and `late` are globals because a later chunk compares against `second`.
    // The immunity list starts as first, second, first; ending `first` leaves second, first.
    Lua(R"(
        local function Buff(code)
            local buff, entry = Game.BuffTab(), Game.Buff_Type_Number()
            buff.Skill, buff.HitRole, entry.m_Type = Game.CKQSkill(), unit, code
            buff:Addbuff_Type(entry)
            unit.m_AftTurnAbtChangeSkills:Add(buff)
            return buff
        end
        local function Immunity(class, list, buff)
            local immunity = class()
            immunity.buffTab = buff
            list:Add(immunity)
        end
        first, second, late = Buff(32), Buff(32), Buff(73)
        Immunity(Game.ImmuneDmg_NAtkCout, unit.m_List_ImmuneDmg, first)
        Immunity(Game.ImmuneDmg_NAtkCout, unit.m_List_ImmuneDmg, second)
        Immunity(Game.ImmuneDmg_NAtkCout, unit.m_List_ImmuneDmg, first)
        Immunity(Game.ImmuneDmg_AtkLateCout, unit.m_List_ImmuneDmg_Times, late)
        Game.BuffTab.RealReMoveBuff_One(unit, first, Game.TriggerTime.OnTimeOut, Game.AddShowType.TurnEnd)
        Game.BuffTab.RealReMoveBuff_One(unit, late, Game.TriggerTime.OnTimeOut, Game.AddShowType.TurnEnd)
    )");
    // The first record of the ending buff goes, and only that one.
    EXPECT_EQ(Eval<int>("unit.m_List_ImmuneDmg.Count"), 2);
    EXPECT_TRUE(Eval<bool>("unit.m_List_ImmuneDmg[0].buffTab == second"));
    EXPECT_EQ(Eval<int>("unit.m_List_ImmuneDmg_Times.Count"), 0);
}

}  // namespace
}  // namespace tactics
