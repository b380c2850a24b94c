/*
 * Reverses a buff entry by its number code. Two tables say what a code undoes: kCountedFlags names
 * the flags to lower, kUndoSteps the one function that takes back the rest. The compiler folds
 * both into kUndoByCode, so UndoBuffEntry needs a single lookup, and a new code only has to be put
 * in a table.
 */
#include "battle_rules/buffs/buff_undo.h"

#include "battle_rules/buffs/buff.h"
#include "battle_rules/lists.h"
#include "battle_rules/unit/flags.h"
#include "battle_rules/unit/shield.h"
#include "platform/core/log.h"

namespace tactics {
namespace {

struct Entry {
    Unit& holder;
    const Ref<BuffTab>& buff;
    float amount;
};

// For functions that add: the same function is called with the amount negated.
template <void (*Add)(Unit&, float)>
void Subtract(const Entry& entry) {
    Add(entry.holder, -entry.amount);
}

// For functions with an on/off argument: they get the amount as it was noted, with false.
template <void (*Change)(Unit&, float, bool)>
void Withdraw(const Entry& entry) {
    Change(entry.holder, entry.amount, false);
}

// The noted amount is not needed: the lock is lifted with 0.
template <void (*SetLock)(Unit&, bool, float)>
void Unlock(const Entry& entry) {
    SetLock(entry.holder, false, 0);
}

template <void (*Remove)(Unit&, Ref<BuffTab>)>
void Unlink(const Entry& entry) {
    Remove(entry.holder, entry.buff);
}

// Takes out just the first immunity tied to this buff and tells whether there was one.
template <class Immunity>
bool EndImmunity(const List<Ref<Immunity>>& immunities, const Entry& entry) {
    return RemoveFirstWhere(immunities,
                            [&](const auto& one) { return one->buffTab == entry.buff; });
}

void EndShield(const Entry& entry) {
    Shield::ReMoveShield_TimeOutOrRemove(entry.holder, entry.buff, TriggerTime::OnRemove);
}

void EndCardiotonic(const Entry& entry) {
    LogWarning("强心剂");
    if (EndImmunity(entry.holder.m_List_ImmuneDmg_OneHp_Times, entry)) {
        LogWarning("强心剂yichu成功");
    }
}

/// The codes that lower a flag are in kCountedFlags.
constexpr struct {
    std::array<int, 2> buffCodes;  // 0 is padding
    void (*undo)(const Entry&);
} kUndoSteps[] = {
    {{8, 15}, Withdraw<Unit::SetSkillDef>},
    {{14, 63}, EndShield},
    {{28}, Unlink<Unit::RemoveReflex_DeBuff>},
    {{29}, Unlink<Unit::RemoveReflex_Dmg>},
    {{32}, [](const Entry& entry) { EndImmunity(entry.holder.m_List_ImmuneDmg, entry); }},
    {{41, 75}, Subtract<Unit::AddAtk>},
    {{42, 76}, Subtract<Unit::AddDef>},
    {{43, 77}, Subtract<Unit::AddCrit>},
    {{44, 78}, Subtract<Unit::AddCritDMG>},
    {{45, 79}, Subtract<Unit::AddAgile>},
    {{54}, Unlink<Unit::RemoveAttackmode>},
    {{55}, Unlock<Unit::SetClock_Def>},
    {{56}, Unlock<Unit::SetClock_Agi>},
    {{57}, Unlock<Unit::SetClock_Crit>},
    {{64}, Withdraw<Unit::SetSkillAtk>},
    {{65}, Subtract<Unit::SetDodgeDmg>},
    {{67}, [](const Entry& entry) { Unit::SetHPmax(entry.holder, -entry.amount, false); }},
    {{71}, Unlink<Unit::RemoveOneself_Devote>},
    {{73}, [](const Entry& entry) { EndImmunity(entry.holder.m_List_ImmuneDmg_Times, entry); }},
    {{83}, Unlink<Unit::RemoveShare>},
    {{84}, Unlink<Unit::RemoveFortress>},
    {{85}, Subtract<Unit::AddSuppart>},
    {{86}, EndCardiotonic},
};

/// What ending one code undoes, found by the code instead of by walking both tables: the rows of
/// kCountedFlags that name it, then the row of kUndoSteps, each in table order.
struct CodeUndo {
    // Room for two: at() below stops the build if a third flag row names the same code.
    std::array<uint8_t, 2> flags{};  // indices of kCountedFlags
    uint8_t flagCount = 0;
    int8_t step = -1;  // index of kUndoSteps, or none
};

// Bounds both the lookup table and the check in UndoBuffEntry; a table row with a higher code does
// not compile.
constexpr int kHighestCode = 127;

constexpr auto kUndoByCode = [] {
    std::array<CodeUndo, kHighestCode + 1> byCode{};
    for (size_t row = 0; row < std::size(kCountedFlags); ++row) {
        for (const int code : kCountedFlags[row].buffCodes) {
            if (code != 0) {
                CodeUndo& undo = byCode.at(code);
                undo.flags.at(undo.flagCount++) = static_cast<uint8_t>(row);
            }
        }
    }
    for (size_t row = 0; row < std::size(kUndoSteps); ++row) {
        for (const int code : kUndoSteps[row].buffCodes) {
            if (code != 0) {
                CodeUndo& undo = byCode.at(code);
                if (undo.step >= 0) {
                    // Reached during constant evaluation, this throw is a compile error, so no
                    // code can have two steps.
                    throw "a code with two undo steps";
                }
                undo.step = static_cast<int8_t>(row);
            }
        }
    }
    return byCode;
}();

}  // namespace

void UndoBuffEntry(Unit& holder, const Ref<BuffTab>& buff, int code, float amount) {
    // The codes are noted by scripts, so a number outside the table is dropped before it is used
    // as an index.
    if (code <= 0 || code > kHighestCode) {
        return;
    }
    const CodeUndo& undo = kUndoByCode[code];
    for (int i = 0; i < undo.flagCount; ++i) {
        kCountedFlags[undo.flags[i]].Set(holder, false);
    }
    if (undo.step >= 0) {
        // For example, code 75 with amount 120 finds row 5 and so calls Unit::AddAtk with -120.
        kUndoSteps[undo.step].undo({holder, buff, amount});
    }
}

}  // namespace tactics
