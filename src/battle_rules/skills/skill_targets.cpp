/*
 * Aims a skill by writing the chosen unit to the actor's m_SleRole and the further ones to
 * m_SleSecondary. ExSleRole clears the old main target, sends the reach to a picker and reports
 * whether a target was found. The pickers work on copies of a team, which they order with
 * SortDistance or draw from at random, and CAddSkill::SleAbnormal may force an enemy first. Those
 * in kPickers also hand back the board of the side they searched, which SleScendTarget is given to
 * collect the secondary targets.
 */
#include "battle_rules/arithmetic.h"
#include "battle_rules/lists.h"
#include "battle_rules/loop/battle_loop.h"
#include "battle_rules/skills/skill_queue.h"
#include "battle_rules/unit/unit.h"
#include "platform/core/random.h"

namespace tactics {
namespace {

enum class End { Near, Far };

/// A copy of one side's team. Also gives its board.
Units WholeSide(bool isLeft, Board& board) {
    board = CKQBattleLoop::Instance->BoardOf(isLeft);
    return CKQBattleLoop::Instance->Team(isLeft).Copy();
}

/// The same without the actor, unless it is the last of that side.
Units OthersOfSide(Unit& actor, bool isLeft, Board& board) {
    // The removal works on a copy, so the battle's own team keeps the actor. A side of one stays
    // whole, so an actor alone on its side can still pick itself.
    const Units team = WholeSide(isLeft, board);
    if (team.Count() != 1) {
        team.Remove(actor);
    }
    return team;
}

void PickAtRandom(Unit& actor, const Units& candidates) {
    if (!candidates.IsEmpty()) {
        const int count = candidates.Count();
        // The clamp covers a draw equal to the upper bound: with 3 candidates, 3.0 would give
        // index 3, and the minimum brings it back to 2.
        const float draw = GlobalRandom().Range(0.0f, static_cast<float>(count));
        actor.m_SleRole = candidates.At(std::min(ToInt(draw), count - 1));
    }
}

/// A single candidate is not even weighed.
void SortFromEnd(const Unit& actor, const Units& candidates, End end) {
    if (candidates.Count() > 1) {
        CKQSkill::SortDistance(candidates, actor.IsLeft, actor.PosX, actor.PosY);
    }
    if (end == End::Far) {
        std::ranges::reverse(candidates.Items());
    }
}

// Stores each candidate before testing it, so if all the enemies have m_IsContMain set, the last
// one tried remains the target. An actor with m_IsImmContMain takes the first. An empty list
// leaves m_SleRole as it was.
void PickByDistance(Unit& actor, const Units& candidates, End end) {
    SortFromEnd(actor, candidates, end);
    for (const auto unit : candidates) {
        actor.m_SleRole = unit;
        if (unit->IsLeft == actor.IsLeft || !unit->m_IsContMain || actor.m_IsImmContMain) {
            return;
        }
    }
}

void PickEnemy(Unit& actor, Board& board, End end) {
    const Units enemies = WholeSide(!actor.FightsForLeft(), board);
    // With a single enemy a forced target could not change the choice, so SleAbnormal is asked
    // only from two up.
    if (enemies.Count() <= 1 || !CAddSkill::SleAbnormal(actor, enemies, board)) {
        PickByDistance(actor, enemies, end);
    }
}

void PickDead(Unit& actor, End end) {
    const Units dead =
        AllWhere(CKQBattleLoop::Instance->TeamWithDead(actor.FightsForLeft()),
                 [&](const Handle<Unit>& unit) { return unit->Remove && unit.Get() != &actor; });
    SortFromEnd(actor, dead, end);
    if (!dead.IsEmpty()) {
        actor.m_SleRole = dead.At(0);
    }
}

void PickWholeSide(Unit& actor, bool isLeft) {
    const Units team = CKQBattleLoop::Instance->Team(isLeft).Copy();
    actor.m_SleSecondary.Clear();
    if (team.IsEmpty()) {
        throw Error("the {} side has no unit to aim at", isLeft ? "left" : "right");
    }
    actor.m_SleRole = team.At(0);
    actor.m_SleSecondary.Items().assign(team.View().begin() + 1, team.View().end());
}

constexpr std::pair<SkillReach, void (*)(Unit&, Board&)> kPickers[] = {
    {SkillReach::RandomWe, CKQSkill::SleRandom_We},
    {SkillReach::RandomEnemy, CKQSkill::SleRandom_Enemy},
    {SkillReach::Near_We, CKQSkill::SleNear_We},
    {SkillReach::Far_We, CKQSkill::SleFar_We},
    {SkillReach::Near_Enemy, CKQSkill::SleNear_Enemy},
    {SkillReach::Far_Enemy, CKQSkill::SleFar_Enemy},
};

}  // namespace

bool CKQSkill::ExSleRole(SkillReach object, Unit& actor) {
    // Reaches ordered before AllEnemy keep the targets the actor already has, so the order of the
    // enum's values matters here.
    if (object < SkillReach::AllEnemy) {
        return true;
    }
    actor.m_SleRole = nullptr;
    if (object == SkillReach::AllEnemy || object == SkillReach::AllWe) {
        PickWholeSide(actor, actor.FightsForLeft() == (object == SkillReach::AllWe));
    } else if (object == SkillReach::Near_Dead || object == SkillReach::Far_Dead) {
        PickDead(actor, object == SkillReach::Near_Dead ? End::Near : End::Far);
        actor.m_SleSecondary.Clear();
    }
    for (const auto& [reach, pick] : kPickers) {
        if (reach == object) {
            Board board = nullptr;
            pick(actor, board);
            CAddSkill::SleScendTarget(actor, actor.m_SleRole, board);
        }
    }
    return actor.m_SleRole != nullptr;
}

void CKQSkill::SleRandom_We(Unit& actor, Board& board) {
    PickAtRandom(actor, OthersOfSide(actor, actor.FightsForLeft(), board));
}

void CKQSkill::SleRandom_Enemy(Unit& actor, Board& board) {
    const Units enemies = OthersOfSide(actor, !actor.FightsForLeft(), board);
    if (!enemies.IsEmpty() && !CAddSkill::SleAbnormal(actor, enemies, board)) {
        PickAtRandom(actor, enemies);
    }
}

void CKQSkill::SleNear_We(Unit& actor, Board& board) {
    PickByDistance(actor, OthersOfSide(actor, actor.FightsForLeft(), board), End::Near);
}

void CKQSkill::SleFar_We(Unit& actor, Board& board) {
    PickByDistance(actor, OthersOfSide(actor, actor.FightsForLeft(), board), End::Far);
}

void CKQSkill::SleNear_Enemy(Unit& actor, Board& board) {
    PickEnemy(actor, board, End::Near);
}

void CKQSkill::SleFar_Enemy(Unit& actor, Board& board) {
    PickEnemy(actor, board, End::Far);
}

// Unlike ExSleRole, a direct call neither clears m_SleRole first nor touches m_SleSecondary, so
// with no dead unit the former target stays.
void CKQSkill::SleNear_Dead(Unit& actor) {
    PickDead(actor, End::Near);
}

void CKQSkill::SleFar_Dead(Unit& actor) {
    PickDead(actor, End::Far);
}

void CKQSkill::SortDistance(Units units, bool isLeft, int column, int row) {
    for (const auto unit : units) {
        const int columns = Gap(unit->PosX, unit->IsLeft == isLeft ? column : kBoardColumns);
        // At the same depth the other rows count as nearer than one's own.
        const int rows = unit->PosY == row ? 9 : WrapAdd(WrapSub(unit->PosY, row), 5);
        // The row part runs from 3 to 9 on three rows, so ten per column keeps depth decisive.
        // Seen from row 2 of the other side, a unit in column 6, row 2 weighs 9, and one in column
        // 5, row 1 weighs 10 + 4 = 14.
        unit->Weight = WrapAdd(WrapMul(10, columns), rows);
    }
    SortBy(units, [](const Handle<Unit>& unit) { return unit->Weight; });
}

}  // namespace tactics
