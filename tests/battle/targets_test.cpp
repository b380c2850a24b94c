/*
 * Checks how a unit picks its main target and its secondary ones on the two boards. The tests
 * place units with chosen states, run a picker of CAddSkill or CKQSkill on the actor, and read the
 * result back from m_SleRole and m_SleSecondary as game ids. Units of the left have ids from 1 and
 * those of the right from 11, so a wrong side shows in the number, and 0 stands for no target.
 * Column 6 is the front of both boards.
 */
#include <set>

#include "battle/battle_fixture.h"
#include "battle/skill_records.h"
#include "battle_rules/skills/skill_queue.h"

namespace tactics {
namespace {

/// States of a unit on the board.
enum State : unsigned {
    kHidden = 1,  // cannot be the main target
    kFocused = 2,
    kTaunting = 4,
    // Handled apart from the other states: Place sets Remove for it.
    kDead = 8,
    kSeesHidden = 16,  // ignores kHidden
    kTauntImmune = 32,
    kBlind = 64,
    kAbsorbs = 128,
    kCharmed = 256,
};

// Written as {column, row, id, states}: {6, 1, 11, kHidden} is a hidden unit 11 at the front of
// row 1.
struct Placed {
    int column, row, id;
    unsigned states = 0;
};

class Targets : public Battle {
protected:
    // The id doubles as the place in the turn order, which the test of mode 4 relies on. The mode
    // matters just for a unit that aims, so enemies keep the default.
    Handle<Unit> Place(bool isLeft, const Placed& placed, int mode = 1) {
        const auto unit = AddUnit({.isLeft = isLeft,
                                   .column = placed.column,
                                   .row = placed.row,
                                   .gameId = placed.id,
                                   .order = placed.id,
                                   .targetMode = mode});
        constexpr std::pair<State, bool Unit::*> kFlags[] = {
            {kHidden, &Unit::m_IsContMain},      {kFocused, &Unit::m_IsFocus},
            {kTaunting, &Unit::m_IsGuide},       {kSeesHidden, &Unit::m_IsImmContMain},
            {kTauntImmune, &Unit::m_IsImmGuide}, {kBlind, &Unit::m_IsBlind},
            {kAbsorbs, &Unit::m_Absorption},     {kCharmed, &Unit::IsCharm},
        };
        for (const auto& [state, flag] : kFlags) {
            if (placed.states & state) {
                RaiseFlag(*unit, flag);
            }
        }
        // The dead unit is not taken out of its cell, so the pickers themselves have to pass over
        // it.
        unit->Remove = (placed.states & kDead) != 0;
        return unit;
    }

    // Ids placed must not be 0, or a chosen unit would look like no choice.
    static int MainId(const Unit& actor) { return actor.m_SleRole ? actor.m_SleRole->m_GameID : 0; }

    // Keeps order and repeats, so the expected lists check both.
    static std::vector<int> SecondaryIds(const Unit& actor) {
        std::vector<int> ids;
        for (const auto unit : actor.m_SleSecondary) {
            ids.push_back(unit->m_GameID);
        }
        return ids;
    }
};

// One actor on the left, aiming by `mode` at enemies on the right; `expected` is the main target's
// id, or 0 for none.
struct AimRow {
    const char* name;
    int mode;
    Placed actor;
    std::vector<Placed> enemies;
    int expected;
};

// Rows are searched starting with the actor's own and then downwards, with 3 following 1: from row
// 1, row 3 comes before row 2. The first row with a living unit settles the choice, even if its
// units are hidden. Within it, mode 1 wants the front unit, 2 the one behind it and 3 the
// farthest, passing over hidden units while an exposed one will do. A focused unit overrides mode
// and row, then a taunting one, unless it is hidden or dead as in the last rows.
const AimRow kAimRows[] = {
    {"its own row before a nearer one", 1, {6, 2, 1}, {{5, 1, 11}, {3, 2, 12}}, 12},
    {"from row 1 on to row 3", 1, {6, 1, 1}, {{6, 2, 11}, {6, 3, 12}}, 12},
    {"from row 3 down to row 2", 1, {6, 3, 1}, {{6, 1, 11}, {6, 2, 12}}, 12},
    {"from row 2 down to row 1", 1, {6, 2, 1}, {{6, 3, 11}, {6, 1, 12}}, 12},
    {"past a hidden front unit", 1, {6, 1, 1}, {{6, 1, 11, kHidden}, {4, 1, 12}}, 12},
    {"the front one of hidden units", 1, {6, 1, 1}, {{6, 1, 11, kHidden}, {4, 1, 12, kHidden}}, 11},
    {"a hidden row ends the scan", 1, {6, 1, 1}, {{6, 1, 11, kHidden}, {6, 3, 12}}, 11},
    {"through hiding", 1, {6, 1, 1, kSeesHidden}, {{6, 1, 11, kHidden}, {4, 1, 12}}, 11},
    {"past the dead", 1, {6, 1, 1}, {{6, 1, 11, kDead}, {4, 1, 12}}, 12},
    {"past a dead row", 1, {6, 1, 1}, {{6, 1, 11, kDead}, {6, 3, 12}}, 12},
    {"second: a lone unit", 2, {6, 1, 1}, {{6, 1, 11}, {6, 3, 12}}, 11},
    {"second: behind the front", 2, {6, 1, 1}, {{6, 1, 11}, {4, 1, 12}, {2, 1, 13}}, 12},
    {"second: a hidden front unit", 2, {6, 1, 1}, {{6, 1, 11, kHidden}, {4, 1, 12}}, 12},
    {"second: the last of hidden ones",
     2,
     {6, 1, 1},
     {{6, 1, 11}, {4, 1, 12, kHidden}, {2, 1, 13, kHidden}},
     13},
    {"second: the first exposed after hidden",
     2,
     {6, 1, 1},
     {{6, 1, 11}, {4, 1, 12, kHidden}, {3, 1, 13}, {2, 1, 14}},
     13},
    {"farthest", 3, {6, 1, 1}, {{6, 1, 11}, {2, 1, 12}}, 12},
    {"farthest but hidden", 3, {6, 1, 1}, {{6, 1, 11}, {2, 1, 12, kHidden}}, 11},
    {"farthest of hidden ones", 3, {6, 1, 1}, {{6, 1, 11, kHidden}, {2, 1, 12, kHidden}}, 12},
    {"focus anywhere", 1, {6, 1, 1}, {{6, 1, 11}, {1, 3, 12, kFocused}}, 12},
    {"focus despite taunt immunity",
     3,
     {6, 1, 1, kTauntImmune},
     {{2, 1, 11}, {6, 3, 12, kFocused}},
     12},
    {"focus before taunt", 1, {6, 1, 1}, {{6, 1, 11, kTaunting}, {1, 3, 12, kFocused}}, 12},
    {"taunt", 2, {6, 1, 1}, {{6, 1, 11}, {1, 3, 12, kTaunting}}, 12},
    {"taunt on the immune", 1, {6, 1, 1, kTauntImmune}, {{6, 1, 11}, {1, 3, 12, kTaunting}}, 11},
    {"a hidden focus", 1, {6, 1, 1}, {{6, 1, 11}, {1, 3, 12, kFocused | kHidden}}, 11},
    {"a dead taunt", 1, {6, 1, 1}, {{6, 1, 11}, {1, 3, 12, kTaunting | kDead}}, 11},
    {"no such mode", 7, {6, 1, 1}, {{6, 1, 11}}, 0},
};

TEST_F(Targets, AttacksAimByMode) {
    for (const AimRow& row : kAimRows) {
        // Without this the units of the previous row would still stand on the boards and could be
        // chosen.
        CreatRoleData::ClearData();
        const auto actor = Place(true, row.actor, row.mode);
        for (const Placed& enemy : row.enemies) {
            Place(false, enemy);
        }
        CAddSkill::SleTarget(*actor);
        EXPECT_EQ(MainId(*actor), row.expected) << row.name;
    }
}

// Unit 2 stands one column behind the actor and unit 11 at the enemy's front, so a choice that
// skipped the actor or kept to the usual side would give 2 or 11.
TEST_F(Targets, CharmAimsAtOnesOwnSide) {
    const auto actor = Place(true, {6, 1, 1, kCharmed});
    Place(true, {5, 1, 2});
    Place(false, {6, 1, 11});
    CAddSkill::SleTarget(*actor);
    EXPECT_EQ(MainId(*actor), 1);  // the nearest of its own board is itself
}

// Mode 4 follows the order that Place takes from the ids: after 1 comes 2, and after 3, the
// highest, comes 1 again. Unit 2 does not aim, so its mode is left at the default.
TEST_F(Targets, NextInTurnOrderWrapsToTheFirst) {
    const auto first = Place(true, {6, 1, 1}, 4);
    Place(true, {6, 2, 2});
    const auto last = Place(true, {6, 3, 3}, 4);
    CAddSkill::SleTarget(*first);
    CAddSkill::SleTarget(*last);
    EXPECT_EQ(MainId(*first), 2);
    EXPECT_EQ(MainId(*last), 1);
}

// The enemy at the front of the same row is what mode 1 would otherwise choose.
TEST_F(Targets, ASupportThatSupportsItselfTakesItself) {
    const auto support = Place(true, {6, 1, 1});
    support->Occupation = Unit::kSupportOccupation;
    RaiseFlag(*support, &Unit::IsSupportYourself);
    Place(false, {6, 1, 11});
    CAddSkill::SleTarget(*support);
    EXPECT_EQ(MainId(*support), 1);
}

TEST_F(Targets, NothingIsAimedOnceTheFightHasEnded) {
    const auto actor = Place(true, {6, 1, 1});
    Place(false, {6, 1, 11});
    // A target set beforehand tells the outcomes apart: 1 means untouched, 0 would mean cleared
    // and 11 aimed anew.
    actor->m_SleRole = actor;
    Loop().FightEnd = true;
    CAddSkill::SleTarget(*actor);
    EXPECT_EQ(MainId(*actor), 1);
}

// `columns` and `rows` run in parallel, one pair per cell of the range. A pair is subtracted from
// the main target's cell: with the target at column 6, row 1, the pair (1, 0) means column 5, row
// 1, which holds unit 12, and (0, 1) means row 0, off the board.
struct RangeRow {
    const char* name;
    std::vector<int> columns, rows;
    Placed main;
    unsigned actorStates;
    std::vector<int> secondaries;
    bool canShowScened;
};

// The first pair stands for the main target and is passed over by position, not by value: a later
// (0, 0) adds the target to its own secondaries, as in the third row. For the target at column 5,
// row 2, the pair (-1, -1) leads to column 6, row 3, where the dead unit 16 is left out. A blind
// actor or an absorbing target yields no secondaries and a false CanShowScened, whereas a range of
// one entry yields none but still sets it to true.
const RangeRow kRangeRows[] = {
    {"one off the board", {0, 1, 0}, {0, 0, 1}, {6, 1, 11}, 0, {12}, true},
    {"its neighbours but the dead",
     {0, 0, -1, 1, -1},
     {0, -1, 0, 0, -1},
     {5, 2, 11},
     0,
     {13, 14, 15},
     true},
    {"a cell twice, and the target itself",
     {0, 1, 1, 0},
     {0, 0, 0, 0},
     {6, 1, 11},
     0,
     {12, 12, 11},
     true},
    {"a range of one entry", {0}, {0}, {6, 1, 11}, 0, {}, true},
    {"a blind actor", {0, 1}, {0, 0}, {6, 1, 11}, kBlind, {}, false},
    {"an absorbing target", {0, 1}, {0, 0}, {6, 1, 11, kAbsorbs}, 0, {}, false},
};

TEST_F(Targets, SecondaryTargetsLieInTheRangeAroundTheMainOne) {
    for (const RangeRow& row : kRangeRows) {
        CreatRoleData::ClearData();
        const auto actor = Place(true, {6, 1, 1, row.actorStates});
        actor->m_AtkRange = Array<int>(row.columns);
        actor->m_AtkRange_2 = Array<int>(row.rows);
        const auto main = Place(false, row.main);
        Place(false, {5, 1, 12});
        Place(false, {5, 3, 13});
        Place(false, {6, 2, 14});
        Place(false, {4, 2, 15});
        Place(false, {6, 3, 16, kDead});  // still on the board
        // Starts from the opposite of the expected value, so the call has to write the flag in
        // both cases.
        main->CanShowScened = !row.canShowScened;
        CAddSkill::SleScendTarget(*actor, main, Loop().m_ChessboardRight);
        EXPECT_EQ(MainId(*actor), row.main.id) << row.name;
        EXPECT_EQ(SecondaryIds(*actor), row.secondaries) << row.name;
        EXPECT_EQ(main->CanShowScened, row.canShowScened) << row.name;
    }
}

// The weights fit ten per column plus a part for the row: 9 for the actor's own, 4 for the next
// one down and 6 for the next one up. Allies count columns from the actor, enemies from column 6.
// So ally 2, two columns back in the same row, weighs 20 + 9 = 29, and enemy 13 at column 5, row 3
// weighs 10 + 6 = 16.
TEST_F(Targets, DistanceWeighsColumnsThenRows) {
    const auto actor = Place(true, {6, 2, 1});
    Units units{Place(false, {6, 2, 11}), Place(false, {6, 1, 12}), Place(false, {5, 3, 13}),
                Place(true, {4, 2, 2}), Place(true, {6, 3, 3})};
    CKQSkill::SortDistance(units, true, 6, 2);
    std::vector<std::pair<int, int>> weights;
    for (const auto unit : units) {
        weights.emplace_back(unit->m_GameID, unit->Weight);
    }
    EXPECT_EQ(weights,
              (std::vector<std::pair<int, int>>{{12, 4}, {3, 6}, {11, 9}, {13, 16}, {2, 29}}));
}

TEST_F(Targets, EqualWeightsKeepTheirOrder) {
    // Weights 29, 26 and 26, seen from column 3, row 1 of the left.
    Units units{Place(false, {4, 1, 12}), Place(true, {5, 2, 11}), Place(true, {1, 2, 13})};
    // Units 11 and 13 lie two columns to either side of column 3 and one row up, 20 + 6 each. The
    // sort moves 12 behind them and must leave 11 before 13.
    CKQSkill::SortDistance(units, true, 3, 1);
    EXPECT_EQ(units.At(0)->m_GameID, 11);
    EXPECT_EQ(units.At(1)->m_GameID, 13);
    EXPECT_EQ(units.At(2)->m_GameID, 12);
}

TEST_F(Targets, SkillObjectsPickTheirTargets) {
    const auto actor = Place(true, {6, 2, 1});
    Place(true, {3, 2, 2});
    Place(true, {6, 1, 3});
    Place(false, {6, 2, 11});
    Place(false, {2, 2, 12});
    Place(false, {5, 1, 13});

    actor->m_SleRole = actor;
    EXPECT_TRUE(CKQSkill::ExSleRole(SkillReach::Self, *actor));
    EXPECT_EQ(MainId(*actor), 1);

    // The rows run on one actor in this order, so each starts with the targets of the one before.
    // The empty secondaries after AllWe show that ExSleRole drops old ones, and the 0 after Far_We
    // that a failed search leaves no main target behind. No dead were listed, and 14 is not a
    // reach that it handles.
    struct {
        SkillReach reach;
        int main;
        std::vector<int> secondaries;
    } rows[] = {
        {SkillReach::AllEnemy, 11, {12, 13}}, {SkillReach::AllWe, 1, {2, 3}},
        {SkillReach::Near_Enemy, 11, {}},     {SkillReach::Far_Enemy, 12, {}},
        {SkillReach::Near_We, 3, {}},         {SkillReach::Far_We, 2, {}},
        {SkillReach::Near_Dead, 0, {}},       {static_cast<SkillReach>(14), 0, {}},
    };
    for (const auto& row : rows) {
        const bool found = CKQSkill::ExSleRole(row.reach, *actor);
        // The result is true exactly when a main target was found.
        EXPECT_EQ(found, row.main != 0) << static_cast<int>(row.reach);
        EXPECT_EQ(MainId(*actor), row.main) << static_cast<int>(row.reach);
        EXPECT_EQ(SecondaryIds(*actor), row.secondaries) << static_cast<int>(row.reach);
    }
}

TEST_F(Targets, ANearPickerSkipsHiddenEnemiesButNotAllies) {
    const auto actor = Place(true, {6, 1, 1});
    Place(false, {6, 1, 11, kHidden});
    Place(false, {4, 1, 12, kHidden});
    Place(false, {2, 1, 13});
    // Filled in by the picker with the board it searched.
    Board board;
    CKQSkill::SleNear_Enemy(*actor, board);
    EXPECT_EQ(MainId(*actor), 13);
    EXPECT_TRUE(board == Loop().m_ChessboardRight);

    // Unit 13 is both the nearest and the farthest, being the one enemy not hidden.
    CKQSkill::SleFar_Enemy(*actor, board);
    EXPECT_EQ(MainId(*actor), 13);
}

TEST_F(Targets, OnlyHiddenEnemiesLeaveTheLastOneVisited) {
    const auto actor = Place(true, {6, 1, 1});
    Place(false, {6, 1, 11, kHidden});
    Place(false, {4, 1, 12, kHidden});
    Board board;
    // With nobody exposed the choice stays on the last unit looked at. The visit runs from near to
    // far, so that is 12 at column 4, not 11 at the front.
    CKQSkill::SleNear_Enemy(*actor, board);
    EXPECT_EQ(MainId(*actor), 12);
}

// Charm turns the search to the actor's own board, and the actor itself is not left out: it beats
// unit 2, four columns back, while enemy 11 is not considered.
TEST_F(Targets, ACharmedActorsNearEnemyMayBeItself) {
    const auto actor = Place(true, {6, 1, 1, kCharmed});
    Place(true, {2, 3, 2});
    Place(false, {6, 1, 11});
    Board board;
    CKQSkill::SleNear_Enemy(*actor, board);
    EXPECT_EQ(MainId(*actor), 1);
    EXPECT_TRUE(board == Loop().m_ChessboardLeft);
}

TEST_F(Targets, TheDeadPickersSortTheDeadOfTheirSide) {
    const auto actor = Place(true, {6, 2, 1});
    const auto near = Place(true, {5, 2, 2, kDead});
    const auto far = Place(true, {1, 1, 3, kDead});
    Place(false, {6, 2, 11, kDead});
    // The far unit is listed before the near one, so the right answers below come from sorting and
    // not from the list's order. The dead enemy on the other side's list must not be taken.
    Loop().m_LeftTeam_IncludeDeadRole = Units{actor, far, near};
    Loop().m_RightTeam_IncludeDeadRole = Loop().m_RightTeam.Copy();

    CKQSkill::SleNear_Dead(*actor);
    EXPECT_EQ(MainId(*actor), 2);
    CKQSkill::SleFar_Dead(*actor);
    EXPECT_EQ(MainId(*actor), 3);
    // A leftover secondary target, which ExSleRole has to clear.
    actor->m_SleSecondary.Add(near);
    EXPECT_TRUE(CKQSkill::ExSleRole(SkillReach::Far_Dead, *actor));
    EXPECT_EQ(MainId(*actor), 3);
    EXPECT_THAT(SecondaryIds(*actor), IsEmpty());
}

// Unlike the search for a single dead unit, which reports false when there is none, asking for a
// whole empty side throws.
TEST_F(Targets, AWholeSideOfNoneIsAnError) {
    const auto actor = Place(true, {6, 2, 1});
    EXPECT_THROW(CKQSkill::ExSleRole(SkillReach::AllEnemy, *actor), Error);
}

TEST_F(Targets, RandomPicksLeaveTheBattlesDrawsAlone) {
    const auto actor = Place(true, {6, 1, 1});
    for (int id = 11; id <= 16; ++id) {
        // Fills row 1 from column 6 for unit 11 back to column 1 for unit 16.
        Place(false, {7 - (id - 10), 1, id});
    }
    const auto picks = [&] {
        // Rewinds the random state, so a second run of the same picks has to give the same ids.
        Loop().SetInitState();
        std::vector<int> ids;
        for (int i = 0; i < 8; ++i) {
            Board board;
            CKQSkill::SleRandom_Enemy(*actor, board);
            ids.push_back(MainId(*actor));
        }
        return ids;
    };
    const std::vector<int> first = picks();
    // 8476 is the battle's first draw after SetInitState. Getting it after eight picks shows that
    // the picks took none of the battle's draws, so they cannot shift later dice such as the
    // dodge.
    EXPECT_EQ(CKQBattleLoop::GetRandom_UseSeed(), 8476);
    EXPECT_EQ(picks(), first);
    // Guards against a picker that repeats itself just because it returns one fixed unit.
    EXPECT_GT(std::set<int>(first.begin(), first.end()).size(), 1u);
}

TEST_F(Targets, RandomAlliesLeaveOutTheActorUnlessAlone) {
    const auto actor = Place(true, {6, 1, 1});
    Board board;
    CKQSkill::SleRandom_We(*actor, board);
    EXPECT_EQ(MainId(*actor), 1);
    Place(true, {6, 2, 2});
    // Repeated because one pick could hit unit 2 by luck: an even choice between the two would
    // pass ten times in a row about once in 1024 runs.
    for (int i = 0; i < 10; ++i) {
        CKQSkill::SleRandom_We(*actor, board);
        EXPECT_EQ(MainId(*actor), 2);
    }
}

}  // namespace
}  // namespace tactics
