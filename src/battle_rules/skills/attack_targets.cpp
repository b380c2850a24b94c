#include <optional>
#include <ranges>
#include <span>

#include "battle_rules/lists.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/skills/skill_queue.h"
#include "battle_rules/unit/unit.h"
#include "platform/core/number.h"

namespace tactics {
namespace {

/// The living units of one row of a board, from the front to the back.
class Row {
public:
    // Reads the board in place: nothing here reaches a script.
    Row(const Board& board, int row) {
        const auto& rows = board.View();
        if (row >= static_cast<int>(rows.size())) {
            ThrowBadIndex(row, static_cast<int>(rows.size()));
        }
        const auto& cells = rows[row].View();
        if (kBoardColumns >= static_cast<int>(cells.size())) {
            ThrowBadIndex(kBoardColumns, static_cast<int>(cells.size()));
        }
        const auto& allRole = CKQBattleLoop::Instance->AllRole;
        for (int column = kBoardColumns; column >= 1; --column) {
            if (const int id = cells[column]) {
                const Handle<Unit>* found = allRole.Find(id);
                Unit& unit = found ? **found : *allRole.Get(id);  // Get says what is missing
                if (!unit.Remove) {
                    units_[count_++] = &unit;
                }
            }
        }
    }

    std::span<Unit*> Living() { return {units_.data(), count_}; }

private:
    std::array<Unit*, kBoardColumns> units_{};
    size_t count_ = 0;
};

/// The rows of one board, each read when first asked for, so that the scans of one choice of a
/// target read it once. Nothing may change the board while this lives.
class Rows {
public:
    explicit Rows(const Board& board) : board_(board) {}

    std::span<Unit* const> Living(int row) {
        std::optional<Row>& read = rows_[row - 1];
        if (!read) {
            read.emplace(board_, row);
        }
        return read->Living();
    }

private:
    const Board& board_;
    std::array<std::optional<Row>, kBoardRows> rows_;
};

/// Offers `choose` each row that has a living unit until it picks one: the actor's own row first,
/// then those with lower numbers, wrapping round.
template <class Choose>
Unit* Scan(const Unit& actor, Rows& rows, const Choose& choose) {
    if (actor.PosY < 1 || actor.PosY > kBoardRows) {
        throw Error("unit {} stands in no row of the board: PosY {}", actor.m_GameID, actor.PosY);
    }
    for (int step = 0; step < kBoardRows; ++step) {
        const std::span<Unit* const> row =
            rows.Living((actor.PosY - 1 - step + kBoardRows) % kBoardRows + 1);
        if (Unit* chosen = row.empty() ? nullptr : choose(row)) {
            return chosen;
        }
    }
    return nullptr;
}

template <class Units, class Test>
Unit* FirstOr(const Units& units, const Test& test, Unit* fallback) {
    const auto found = std::ranges::find_if(units, test);
    return found == std::ranges::end(units) ? fallback : *found;
}

/// Sets the target that taunts and focus force on the actor, if any; returns whether there was.
/// Focus anywhere comes before a taunt, so one scan looks for both and stops only at a focus.
bool ChooseForced(Unit& actor, Rows& rows) {
    Unit* taunting = nullptr;
    Unit* forced = Scan(actor, rows, [&](std::span<Unit* const> row) -> Unit* {
        for (Unit* unit : row) {
            if (unit->m_IsContMain) {
                continue;
            }
            if (unit->m_IsFocus) {
                return unit;
            }
            if (!taunting && unit->m_IsGuide) {
                taunting = unit;
            }
        }
        return nullptr;
    });
    if (!forced && !actor.m_IsImmGuide) {
        forced = taunting;
    }
    if (forced) {
        actor.m_SleRole = forced;
    }
    return forced != nullptr;
}

/// The first occupied row always gives the target, even if all of its units hide.
Unit* FindByPlace(const Unit& actor, Rows& rows) {
    const auto isExposed = [&](const Unit* unit) {
        return !unit->m_IsContMain || actor.m_IsImmContMain;
    };
    return Scan(actor, rows, [&](std::span<Unit* const> row) {
        if (actor.m_Attacktarget == kSecondInRow) {
            return FirstOr(row.subspan(1), isExposed, row.back());
        }
        if (actor.m_Attacktarget == kFarthest) {
            return FirstOr(row | std::views::reverse, isExposed, row.back());
        }
        return FirstOr(row, isExposed, row.front());
    });
}

Handle<Unit> FindNextAlly(const Unit& actor, CKQBattleLoop& battle) {
    battle.RankLeftAndRight();
    const Units& team = battle.Team(actor.FightsForLeft());
    const Handle<Unit> next = FirstWhere(team, [&](const Handle<Unit>& ally) {
        return ally->AtkOrder >= WrapAdd(actor.AtkOrder, 1);
    });
    return next || team.IsEmpty() ? next : team.At(0);
}

}  // namespace

bool CAddSkill::SleAbnormal(Unit& actor, Units, Board board) {
    Rows rows(board);
    return ChooseForced(actor, rows);
}

void CAddSkill::SleTarget(Unit& actor) {
    CKQBattleLoop& battle = *CKQBattleLoop::Instance;
    if (battle.FightEnd) {
        return;
    }
    actor.m_SleRole = nullptr;
    if (actor.IsSupport() && actor.IsSupportYourself) {
        SleScendTarget(actor, actor, battle.BoardOf(actor.IsLeft));
        return;
    }
    Board board = nullptr;
    switch (actor.m_Attacktarget) {
        case kNearest:
        case kSecondInRow:
        case kFarthest:
            board = battle.BoardOf(!actor.FightsForLeft());
            if (Rows rows(board); !ChooseForced(actor, rows)) {
                actor.m_SleRole = FindByPlace(actor, rows);
            }
            break;
        case kNextAlly:
            board = battle.BoardOf(actor.FightsForLeft());
            actor.m_SleRole = FindNextAlly(actor, battle);
            break;
        case kRandomEnemy:
            CKQSkill::SleRandom_Enemy(actor, board);
            break;
        case kRandomAlly:
            CKQSkill::SleRandom_We(actor, board);
            break;
    }
    SleScendTarget(actor, actor.m_SleRole, board);
}

void CAddSkill::SleScendTarget(Unit& actor, Handle<Unit> mainTarget, Board board) {
    actor.m_SleRole = mainTarget;
    actor.m_SleSecondary.Clear();
    if (!mainTarget) {
        return;
    }
    mainTarget->CanShowScened = !mainTarget->m_Absorption && !actor.m_IsBlind;
    if (!mainTarget->CanShowScened || !actor.m_AtkRange) {
        return;
    }
    for (int i = 1; i < actor.m_AtkRange.Length(); ++i) {
        const int row = WrapSub(mainTarget->PosY, actor.m_AtkRange_2.At(i));
        const int column = WrapSub(mainTarget->PosX, actor.m_AtkRange.At(i));
        if (row < 1 || row > kBoardRows || column < 1 || column > kBoardColumns) {
            continue;
        }
        const int id = board.At(row).At(column);
        const Handle<Unit>* unit = id != 0 ? CKQBattleLoop::Instance->AllRole.Find(id) : nullptr;
        if (unit && !(*unit)->Remove) {
            actor.m_SleSecondary.Add(*unit);
        }
    }
}

}  // namespace tactics
