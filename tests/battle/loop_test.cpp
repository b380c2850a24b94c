/*
 * Drives the battle loop through its seeding, turn order, team sorting, removal of units and
 * start, and checks the state it exposes to scripts. Rank merges the two teams into AtkOrderRank,
 * while RankLeftAndRight sorts and renumbers each team by itself. RemoveRole takes a unit out and
 * decides whether the fight is over. The battle's random draws come from a generator that
 * SetInitState sets back.
 */
#include "battle/battle_fixture.h"
#include "platform/core/random.h"

namespace tactics {
namespace {

TEST_F(Battle, TheSeedIsAlwaysFifty) {
    const std::vector<int> draws = {8476, 4883, 7175, 2304, 7804};
    for (int battle = 0; battle < 2; ++battle) {
        SCOPED_TRACE(battle);
        Loop().SetInitState();
        std::vector<int> drawn;
        for (size_t i = 0; i < draws.size(); ++i) {
            drawn.push_back(CKQBattleLoop::GetRandom_UseSeed());
        }
        EXPECT_EQ(drawn, draws);
    }
    // The engine's global source is seeded alike, and draws apart from the battle's.
    Loop().SetInitState();
    // One draw from the global source must repeat after the reset, and must not use up a battle
    // draw: the battle's first number is still 8476.
    const int global = GlobalRandom().Range(0, 1000000);
    Loop().SetInitState();
    EXPECT_EQ(GlobalRandom().Range(0, 1000000), global);
    EXPECT_EQ(CKQBattleLoop::GetRandom_UseSeed(), 8476);
}

/// The units of a side as letters, the first in upper case for occupations other than 1.
struct Side {
    // One letter per unit; occupations[i] belongs to the letter at i, so both need the same
    // length.
    std::string names;
    std::vector<int> occupations;
};

std::string Names(const Units& units) {
    std::string names;
    for (const auto unit : units) {
        names += unit->RoleName;
    }
    return names;
}

TEST_F(Battle, TurnsAlternateButSupportAndChargingKeepTheSide) {
    // Occupation 4 keeps the turn on its side, and so does a 3 that is about to charge. In "AXBCY"
    // A and X alternate, B is a 4, so C follows on the left before Y. Once a side has no units
    // left, the other plays out its rest, as in "AXYZ". A bossstate of 2 lets the right side
    // begin.
    const struct {
        const char* name;
        Side left, right;
        int bossstate;
        const char* order;
    } cases[] = {
        {"a support keeps the turn", {"ABC", {1, 4, 2}}, {"XY", {1, 1}}, 0, "AXBCY"},
        {"the right side begins", {"A", {1}}, {"XY", {1, 1}}, 2, "XAY"},
        {"two supports in a row", {"ABC", {4, 4, 1}}, {"X", {1}}, 0, "ABCX"},
        {"a charge unit about to charge", {"AB", {3, 1}}, {"XY", {1, 1}}, 0, "ABXY"},
        {"a side that runs out", {"A", {1}}, {"XYZ", {1, 2, 1}}, 0, "AXYZ"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Game ids start at 1 again in each case and must be unique within a battle, so the
        // previous case's units have to go first.
        CreatRoleData::ClearData();
        int gameId = 0;
        for (const Side* side : {&c.left, &c.right}) {
            for (size_t i = 0; i < side->names.size(); ++i) {
                const auto unit = AddUnit({.isLeft = side == &c.left,
                                           .column = 6 - static_cast<int>(i),
                                           .gameId = ++gameId,
                                           .occupation = side->occupations[i]});
                unit->RoleName = side->names.substr(i, 1);
            }
        }
        Loop().SetBossstate(c.bossstate);
        // A leftover index, to show that Rank sets it back to 0.
        Loop().AtkOrderRankIndex = 3;
        Loop().Rank();
        EXPECT_EQ(Names(Loop().AtkOrderRank), c.order);
        EXPECT_EQ(Loop().AtkOrderRankIndex, 0);
    }
}

TEST_F(Battle, RankingWithAnEmptyFirstSideFailsWithAnEmptyOrder) {
    AddUnit({.isLeft = false});
    // A leftover entry: the order found empty below proves that Rank clears it before it fails.
    Loop().AtkOrderRank.Add(Loop().m_RightTeam.At(0));
    EXPECT_THAT(LuaError("Game.CKQBattleLoop.Instance:Rank()"),
                HasSubstr("the left side is to begin, but has no unit"));
    EXPECT_TRUE(Loop().AtkOrderRank.IsEmpty());
}

TEST_F(Battle, TeamsSortStablyAndDropTheDeadAfterRenumbering) {
    // For the units a to d. Sorting gives b (1), d (2), then a and c, whose equal 3 keeps them in
    // the order they joined: "bdac", renumbered 1 to 4.
    const int orders[] = {3, 1, 3, 2};
    for (int i = 0; i < 4; ++i) {
        const auto unit = AddUnit({.column = i + 1, .gameId = i + 1});
        unit->RoleName = std::string(1, static_cast<char>('a' + i));
        unit->AtkOrder = orders[i];
    }
    Loop().RankLeftAndRight();
    EXPECT_EQ(Names(Loop().m_LeftTeam), "bdac");
    std::vector<int> numbers;
    for (const auto unit : Loop().m_LeftTeam) {
        numbers.push_back(unit->AtkOrder);
    }
    EXPECT_THAT(numbers, ElementsAre(1, 2, 3, 4));

    Loop().m_LeftTeam.At(0)->Remove = true;
    Loop().m_LeftTeam.At(1)->Remove = true;
    // Numbers are given out before the removed units drop out, so a is numbered 3 and keeps it
    // after b and d are gone.
    Loop().RankLeftAndRight();
    EXPECT_EQ(Names(Loop().m_LeftTeam), "ac");
    EXPECT_EQ(Loop().m_LeftTeam.At(0)->AtkOrder, 3);  // the gap stays until the next ranking
}

TEST_F(Battle, TheLastFighterOfASideDecidesTheBattle) {
    const auto left = AddUnit({.isLeft = true, .gameId = 1});
    const auto fighter = AddUnit({.isLeft = false, .gameId = 2});
    const auto support = AddUnit({.isLeft = false, .column = 5, .gameId = 3, .occupation = 4});
    Lua("deaths = '' Game.CKQBattleLoop.Instance.m_LuaFunction_DeadRoleId = "
        "function(isLeft, id) deaths = deaths .. tostring(isLeft) .. id .. ';' end");

    EXPECT_FALSE(Loop().RemoveRole(*support));  // headless: nobody is told
    EXPECT_EQ(Eval<std::string>("deaths"), "");
    EXPECT_FALSE(Loop().FightEnd);

    CKQBattleLoop::OnlyFightData = false;
    // The headless removal took the support out of the team, so it is put back for the next step.
    Loop().m_RightTeam.Add(support);
    // The support left on the right does not keep the fight going, so removing the fighter returns
    // true. The script is told 102 for the unit with game id 2, so it does not receive the game
    // id.
    EXPECT_TRUE(Loop().RemoveRole(*fighter));
    EXPECT_EQ(Eval<std::string>("deaths"), "false102;");
    EXPECT_TRUE(Loop().FightEnd);
    EXPECT_TRUE(Loop().LeftWin);
    EXPECT_EQ(Names(Loop().m_RightTeam), "unit 3");

    // Without the callback the death report fails, and the unit stays in its team.
    Lua("Game.CKQBattleLoop.Instance.m_LuaFunction_DeadRoleId = nil");
    EXPECT_THAT(LuaError("Game.CKQBattleLoop.Instance:RemoveRole(Game.CKQBattleLoop.Instance."
                         "AllRole[1])"),
                HasSubstr("m_LuaFunction_DeadRoleId"));
    EXPECT_TRUE(Loop().m_LeftTeam.Contains(left));
}

TEST_F(Battle, AStartWithoutTheTurnStripChangesNothing) {
    AddUnit({});
    // Uses up the first number of the sequence. If GameStart reseeded before giving up, the last
    // check would see 8476 instead of 4883.
    CKQBattleLoop::GetRandom_UseSeed();
    Loop().FightEnd = true;
    Lua("Game.CKQBattleLoop.Instance:GameStart()");
    EXPECT_TRUE(CKQBattleLoop::OnlyFightData);
    EXPECT_TRUE(Loop().FightEnd);
    EXPECT_FALSE(CKQBattleLoop::getIsFight());
    EXPECT_EQ(CKQBattleLoop::GetRandom_UseSeed(), 4883);
}

TEST_F(Battle, ScriptsReachTheBattleState) {
    AddUnit({.isLeft = true, .column = 4, .row = 3, .gameId = 9});
    // The board is indexed by row and then column, and holds the game id of the unit on the cell.
    EXPECT_EQ(Eval<int>("Game.CKQBattleLoop.Instance.ChessboardLeft[3][4]"), 9);
    EXPECT_EQ(Eval<int>("Game.CKQBattleLoop.Instance.LeftTeam[0].m_GameID"), 9);
    EXPECT_EQ(Eval<int>("Game.CKQBattleLoop.Instance.AllRole[9].GameID"), 9);
    EXPECT_EQ(Eval<float>("Game.CKQBattleLoop.Instance.waitPause.seconds"), 0.1f);
    EXPECT_EQ(Eval<bool>("Game.CKQBattleLoop.OnlyFightData"), true);
    Lua("local loop = Game.CKQBattleLoop.Instance loop:SetBossstate(1) loop.AtkRoundCount = 4");
    EXPECT_EQ(Loop().Bossstate, 1);
    EXPECT_EQ(Loop().AtkRoundCount, 4);
    EXPECT_THAT(LuaError("return Game.CKQBattleLoop.Instance.m_Seed"), HasSubstr("no such member"));
}

}  // namespace
}  // namespace tactics
