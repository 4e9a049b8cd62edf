#include <gtest/gtest.h>

#include "movement_fixture.h"

namespace ostrel {
namespace {

using test::MovementMap;
using Msgs = std::vector<std::string>;

class UndoTest : public ::testing::Test, public MovementMap {};

TEST_F(UndoTest, NothingSelectedOrNotMovedOrBlocked) {
  const int a = AddUnit(kGerman, kInf, 4, 4, 4, 4);
  Refresh();
  ApplyAction(game, player, UndoMove{0, {}});
  EXPECT_TRUE(player.log.empty());
  ApplyAction(game, player, UndoMove{a, {}});  // not moved
  game.Units[a].Row = 5;
  game.Units[a].UndoFlag = 'N';
  ApplyAction(game, player, UndoMove{a, {}});  // blocked
  EXPECT_EQ(player.messages, (Msgs{"Can not undo", "Can not undo"}));
  EXPECT_EQ(player.seconds, (std::vector<int>{3, 3}));
  EXPECT_EQ(U(a).Row, 5);
}

TEST_F(UndoTest, AsksWithTheUnitNameThenRestores) {
  game.TerrainMap(4, 4) = kHill;
  const int a = AddUnit(kGerman, kInf, 4, 4, 4, 4, " 15");
  game.Units[a].Designation = {' ', '3', 'A'};
  Refresh();
  Select(a);
  Click(1, 4, 6);  // a Hill without a road: undo stays open
  EXPECT_EQ(U(a).MovesLeft, 2);
  player.dialogAnswers = {2};
  ApplyAction(game, player, UndoMove{a, {}});  // CANCEL
  EXPECT_EQ(player.Shown(),
            (Msgs{"dialog:   Undo last move  | Unit: 3A/ 15| => 2 CANCEL"}));
  EXPECT_EQ(U(a).Row, 6);
  ApplyAction(game, player, UndoMove{a, {}});
  EXPECT_EQ(U(a).Row, 4);
  EXPECT_EQ(U(a).MovesLeft, 4);
  EXPECT_EQ(game.SelectedUnit, a);
  EXPECT_EQ(game.ReachMap(4, 5), 3);  // the reach from the start again
  // Nothing else goes back.
  EXPECT_EQ(game.NothingMovedYet, 0);
}

TEST_F(UndoTest, HillWithARoadBlocks) {
  game.TerrainMap(4, 4) = kHill;
  const int a = AddUnit(kGerman, kInf, 4, 4, 4, 4);
  Road(4, 4, 2);
  Refresh();
  Select(a);
  Click(1, 4, 5);
  ApplyAction(game, player, UndoMove{a, {}});
  EXPECT_EQ(player.messages, (Msgs{"Can not undo"}));
}

// A reinforcement that landed with fewer points gets back what it had at
// the start of the player turn.
TEST_F(UndoTest, LandedReinforcementGetsTheTurnStartPoints) {
  game.SideToMove = kAllied;
  const int a = AddUnit(kAmerican, kInf, 4, 4, 4, 2);
  game.Units[a].SetSavedMoves(6);
  Refresh();
  Select(a);
  Click(1, 4, 5);
  EXPECT_EQ(U(a).MovesLeft, 1);
  ApplyAction(game, player, UndoMove{a, {}});
  EXPECT_EQ(U(a).Row, 4);
  EXPECT_EQ(U(a).MovesLeft, 6);
  EXPECT_EQ(game.AlliedSupply, 0);  // no order, no point
}

TEST_F(UndoTest, UnsetStartHexOrUnitOffTheMap) {
  const int a = AddUnit(kGerman, kInf, 4, 4, 4, 4);
  game.Units[a].StartHex = 0;  // never set: (0, 0) is no place to return to
  ApplyAction(game, player, UndoMove{a, {}});
  EXPECT_EQ(player.messages, (Msgs{"Can not undo"}));
  EXPECT_EQ(U(a).Column, 4);
  game.Units[a].StartHex = 4 * 256 + 5;
  game.Units[a].Column = 0;
  game.Units[a].Row = 0;
  ApplyAction(game, player, UndoMove{a, {}});
  EXPECT_EQ(player.log.size(), 1u);
  EXPECT_FALSE(U(a).OnMap());
  ApplyAction(game, player, UndoMove{300, {}});
  EXPECT_EQ(player.log.size(), 1u);
}

}  // namespace
}  // namespace ostrel
