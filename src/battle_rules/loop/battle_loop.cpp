/*
 * Prepares a battle and keeps its teams, boards, turn order and random draws consistent. GameStart
 * seeds the draws, ranks the units and then starts each one in turn order. Ranking sorts each
 * team, drops its dead and interleaves the two sides, and RemoveRole later takes out the fallen
 * and detects the end.
 */
#include "battle_rules/loop/battle_loop.h"

#include "battle_rules/lists.h"
#include "battle_rules/shows/screen.h"
#include "battle_rules/skills/skill_queue.h"
#include "battle_rules/unit/unit.h"
#include "platform/core/log.h"
#include "platform/core/number.h"
#include "platform/core/random.h"
#include "platform/scene/time.h"
#include "platform/scene/world.h"

namespace tactics {
namespace {

constexpr int kHighestDraw = 10000;

/// Outlasts the battle's scene.
struct Fight {
    bool isRunning = false;
};

// Equal orders keep their present sequence: 5, 2, 2 becomes the two 2s as 1 and 2, then the 5 as
// 3.
void Renumber(const Units& team) {
    SortBy(team, [](const Handle<Unit>& unit) { return unit->AtkOrder; });
    int order = 0;
    for (const Handle<Unit>& unit : team.View()) {
        unit->AtkOrder = ++order;
    }
}

void DropDead(const Units& team) {
    std::erase_if(team.Items(), [](const Handle<Unit>& unit) { return unit->Remove; });
}

}  // namespace

void CKQBattleLoop::SetInitState() {
    const int seed = m_Seed[1];  // this one character's code, as the server has it
    rand.emplace(seed);
    GlobalRandom().Seed(seed);
}

int CKQBattleLoop::GetRandom_UseSeed() {
    if (!Instance->rand) {
        throw Error("the battle has not been seeded: call SetInitState first");
    }
    // A sample of 0 gives 1 and 0.5 gives 5001; the 1 shifts the floored range 0 to 9999 up.
    return 1 + FloorToInt(Instance->rand->Sample() * kHighestDraw);
}

// Stopping a fight leaves the time scale as it was.
void CKQBattleLoop::setIsFight(bool isFighting) {
    if (isFighting) {
        Time::SetScale(BattleStage::gameSpeed);
    }
    Service<Fight>().isRunning = isFighting;
}

bool CKQBattleLoop::getIsFight() {
    return Service<Fight>().isRunning;
}

void CKQBattleLoop::GameStart() {
    if (!TurnStrip::Current) {
        return;
    }
    BattleStage::Find()->ClearBef();
    LogError("++++++++++++带有显示的游戏开始++++++++++++");
    setIsFight(true);
    OnlyFightData = false;
    ExMoviePlayer::Current->SetShowSprite();
    SetInitState();
    CanRetrun = true;
    FightEnd = false;
    AtkIndex = 1;
    AtkRoundCount = 1;
    RankLeftAndRight();
    Rank();
    // Cleared before the loop, which queues each unit's game-start skills afresh.
    CAddSkill::ListSkill_Clear();
    for (const auto unit : AtkOrderRank) {
        CAddSkill::AddSkill_Type(*unit, CAddSkill::kGameStart);
        unit->GameStart();
    }
}

Board CKQBattleLoop::EmptyBoard() {
    Board board;
    // Inclusive, like the row length below, so that kBoardRows and kBoardColumns are themselves
    // valid indexes, as EnterOnBoard allows.
    for (int row = 0; row <= kBoardRows; ++row) {
        board.Add(Array<int>::OfLength(kBoardColumns + 1));
    }
    return board;
}

void CKQBattleLoop::InitChessboard() {
    m_ChessboardLeft = EmptyBoard();
    m_ChessboardRight = EmptyBoard();
}

void CKQBattleLoop::EnterOnBoard(bool isLeft, const Unit& unit) const {
    if (unit.PosY < 0 || unit.PosY > kBoardRows || unit.PosX < 0 || unit.PosX > kBoardColumns) {
        throw Error("m_PosX {}, m_PosY {}: the cell is off the board", unit.PosX, unit.PosY);
    }
    BoardOf(isLeft)[unit.PosY][unit.PosX] = unit.m_GameID;
}

// The dead are still numbered, so losing the second of three leaves 1 and 3 until the next call
// closes the gap.
void CKQBattleLoop::RankLeftAndRight() {
    Renumber(m_LeftTeam);
    Renumber(m_RightTeam);
    DropDead(m_LeftTeam);
    DropDead(m_RightTeam);
}

void CKQBattleLoop::Rank() {
    AtkOrderRankIndex = 0;
    AtkOrderRank.Clear();
    RankLeftAndRight();

    bool isLeft = Bossstate == 0;
    if (Team(isLeft).IsEmpty()) {
        throw Error("the {} side is to begin, but has no unit", isLeft ? "left" : "right");
    }
    // Units already placed, indexed by side: 0 is right, 1 is left.
    int taken[2] = {};
    const int units = m_LeftTeam.Count() + m_RightTeam.Count();
    // Filled in place: nothing here reaches a script.
    ListStore<Handle<Unit>>& order = AtkOrderRank.Items();
    order.reserve(units);
    for (int remaining = units; remaining > 0; --remaining) {
        // A side that has run out passes its turns to the other. Left A, B, C against right X
        // gives A, X, B, C. The loop count guarantees that the other side still has a unit.
        if (taken[isLeft] == Team(isLeft).Count()) {
            isLeft = !isLeft;
        }
        const Handle<Unit>& unit = order.emplace_back(Team(isLeft).At(taken[isLeft]++));
        // A unit that will not attack does not use up its side's turn.
        if (!unit->IsSupport() && !unit->IsAboutToCharge()) {
            isLeft = !isLeft;
        }
    }
}

bool CKQBattleLoop::RemoveRole(Unit& unit) {
    CAddSkill::AddEXDeadSkill(unit);
    // Reported before the removal, so if this throws for want of a handler, the unit is still in
    // its team.
    Fuc_DeadRoleId(unit.IsLeft, std::to_string(unit.m_ID));
    const Units& team = Team(unit.IsLeft);
    team.Remove(unit);
    // Support units cannot hold the field: a team with nothing else left has lost.
    if (IndexWhere(team, [](const Handle<Unit>& member) { return !member->IsSupport(); }) >= 0) {
        return false;
    }
    FightEnd = true;
    LeftWin = !unit.IsLeft;
    return true;
}

void CKQBattleLoop::Fuc_DeadRoleId(bool isLeft, std::string id) {
    // A headless battle returns before the check, so it needs no handler.
    if (OnlyFightData) {
        return;
    }
    if (!m_LuaFunction_DeadRoleId) {
        throw Error("m_LuaFunction_DeadRoleId must be set before the first death");
    }
    m_LuaFunction_DeadRoleId(isLeft, std::move(id));
}

}  // namespace tactics
