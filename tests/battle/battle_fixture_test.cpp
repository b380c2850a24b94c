/*
 * Checks that a unit built by the fixture is filed under its id, on its side's board and in its
 * team.
 */
#include "battle/battle_fixture.h"

namespace tactics {
namespace {

TEST_F(Battle, TheBuilderEntersUnitsOnTheirSide) {
    const auto left = AddUnit({.isLeft = true, .column = 5, .row = 2, .gameId = 7});
    const auto right = AddUnit({.isLeft = false, .column = 6, .row = 3, .gameId = 8});
    EXPECT_EQ(Loop().AllRole[7], left);
    EXPECT_EQ(Loop().AllRole[8], right);
    // The board is indexed by row and then column, and holds game ids.
    EXPECT_EQ(Loop().m_ChessboardLeft[2][5], 7);
    EXPECT_EQ(Loop().m_ChessboardRight[3][6], 8);
    EXPECT_EQ(Loop().m_LeftTeam.Count(), 1);
    EXPECT_EQ(Loop().m_RightTeam.Count(), 1);
    EXPECT_EQ(Loop().ListAllRoleData.Count(), 2);
}

}  // namespace
}  // namespace tactics
