// The Movement phase handler driven click by click on small maps.
#include <gtest/gtest.h>

#include <algorithm>

#include "movement_fixture.h"

namespace ostrel {
namespace {

using test::MovementMap;
using test::SelectionDropped;
using Msgs = std::vector<std::string>;

class MovementClickTest : public ::testing::Test, public MovementMap {};

TEST_F(MovementClickTest, NoButtonDoesNothingAndAClickActsOnce) {
  const int a = AddUnit(kGerman, kInf, 4, 4, 4, 4);
  Refresh();
  Click(0, 4, 4);
  EXPECT_EQ(game.SelectedUnit, 0);
  EXPECT_EQ(player.releases, 0);
  EXPECT_TRUE(player.log.empty());

  Click(1, 4, 4);
  EXPECT_EQ(game.SelectedUnit, a);
  EXPECT_EQ(game.ActionIndex, 2);
  EXPECT_EQ(game.LastReachUnit, a);
  EXPECT_EQ(player.releases, 1);  // waits for the release: the click acts once
  EXPECT_EQ(player.redraws, 1);
  EXPECT_EQ(game.ReachMap(4, 6), 2);
  // The same button seen again would be a move of length zero, not a
  // second selection.
  Click(1, 6, 4);
  EXPECT_EQ(U(a).Column, 6);
  EXPECT_EQ(U(a).Row, 4);
  EXPECT_EQ(U(a).MovesLeft, 2);
  EXPECT_EQ(game.NothingMovedYet, 0);
  EXPECT_EQ(game.SelectedUnit, a);  // points left: stays selected
  EXPECT_EQ(player.releases, 2);
  EXPECT_TRUE(player.messages.empty());
}

TEST_F(MovementClickTest, RightClickEstimateChangesNothingAndReturnsAtOnce) {
  AddUnit(kGerman, kInf, 4, 4, 4, 4);
  AddUnit(kAmerican, kInf, 6, 6, 7, 4);
  game.AttackOrders[1] = {0, 606, 3};
  Refresh();
  const Game before = game;
  Click(2, 6, 6);
  EXPECT_EQ(player.messages, (Msgs{"Estimated Enemy Strength: 6 |Total Attacking Strength: 4"}));
  EXPECT_EQ(player.seconds, (std::vector<int>{0}));
  EXPECT_EQ(player.releases, 0);
  EXPECT_EQ(game.Units, before.Units);
  EXPECT_EQ(game.AttackOrders, before.AttackOrders);
  EXPECT_EQ(game.ActionIndex, 1);
  EXPECT_EQ(game.SelectedUnit, 0);
  EXPECT_EQ(player.redraws, 0);
  // A right click on an empty hex, or both buttons, do nothing but wait.
  Click(2, 2, 2);
  Click(3, 4, 4);
  EXPECT_EQ(player.messages.size(), 1u);
  EXPECT_EQ(game.SelectedUnit, 0);
  EXPECT_EQ(player.releases, 2);
}

TEST_F(MovementClickTest, ZeroPointUnitNextToEnemyStaysSelectedAndDeclares) {
  // AXIS draws supply from (8, 3).
  const int a = AddUnit(kItalian, kMech, 8, 5, 4, 1);
  const int e = AddUnit(kAmerican, kInf, 8, 7, 4, 4);
  Refresh();
  Select(a);
  Click(1, 8, 6);
  EXPECT_EQ(U(a).MovesLeft, 0);
  EXPECT_EQ(game.SelectedUnit, a);
  EXPECT_EQ(game.ActionIndex, 2);
  Click(1, 8, 7);
  EXPECT_EQ(game.AttackOrders[a][1], 807);
  EXPECT_EQ(game.AttackOrders[a][2], 4);  // south
  EXPECT_TRUE(SelectionDropped(game));
  EXPECT_EQ(game.LastReachUnit, 0);
  EXPECT_TRUE(player.messages.empty());
  EXPECT_EQ(U(e).AttackState, 2);  // spotted on contact
}

TEST_F(MovementClickTest, ZeroPointsAwayFromEnemiesDropsTheSelection) {
  const int a = AddUnit(kItalian, kMech, 4, 4, 4, 1);
  Refresh();
  Select(a);
  Click(1, 4, 5);
  EXPECT_EQ(U(a).MovesLeft, 0);
  EXPECT_TRUE(SelectionDropped(game));
  EXPECT_EQ(game.LastReachUnit, 0);
}

TEST_F(MovementClickTest, MoveOfLengthZeroCancelsTheOrder) {
  game.SideToMove = kAllied;
  game.AlliedSupply = 0;
  const int a = AddUnit(kAmerican, kInf, 4, 4, 4, 3);
  game.AttackOrders[a] = {0, 405, 4};
  Refresh();
  Select(a);
  Click(1, 4, 4);
  EXPECT_EQ(game.AttackOrders[a][1], 0);
  EXPECT_EQ(game.AttackOrders[a][2], 0);
  EXPECT_EQ(game.AlliedSupply, 1);
  EXPECT_EQ(game.NothingMovedYet, 0);
  EXPECT_EQ(U(a).MovesLeft, 3);
  EXPECT_EQ(game.SelectedUnit, a);
}

TEST_F(MovementClickTest, MessagesForEmptyAndFarHexes) {
  const int a = AddUnit(kItalian, kMech, 4, 4, 4, 1);
  AddUnit(kAmerican, kInf, 4, 8, 4, 4);
  Refresh();
  Select(a);
  Click(1, 10, 2);  // empty, out of reach
  Click(1, 4, 8);   // enemy, not adjacent
  Click(1, 40, -3);  // beside the map
  EXPECT_EQ(player.messages, (Msgs{"No Unit", "No Adjacent", "No Unit"}));
  EXPECT_EQ(player.seconds, (std::vector<int>{3, 3, 3}));
  EXPECT_EQ(game.SelectedUnit, a);  // the selection stays
  EXPECT_EQ(game.ActionIndex, 2);
  EXPECT_EQ(player.releases, 4);
}

// ALLIED evacuation by sea: only before the unit has moved, from a hex next
// to the clicked Ocean hex, whatever its points.
TEST_F(MovementClickTest, SeaEvacuation) {
  game.SideToMove = kAllied;
  game.TerrainMap(4, 2) = kOcean;
  game.TerrainMap(4, 1) = kOcean;
  const int a = AddUnit(kBritish, kInf, 4, 3, 4, 0);
  const int b = AddUnit(kBritish, kInf, 6, 6, 4, 4);
  game.AlliedSupply = 2;
  game.AttackOrders[a] = {0, 404, 4};
  Refresh();
  Select(a);
  Click(1, 4, 1);  // not next to the unit
  EXPECT_EQ(player.messages, (Msgs{"Allied Units must start |Adjacent to Sea to Evacuate"}));
  EXPECT_TRUE(U(a).OnMap());
  Click(1, 4, 2);
  EXPECT_EQ(player.messages.back(), "Evacuating Unit");
  EXPECT_FALSE(U(a).OnMap());
  EXPECT_EQ(U(a).ArrivalTurn, 0);
  EXPECT_TRUE(SelectionDropped(game));
  // The evacuated unit's order goes with it, and its point comes back.
  EXPECT_EQ(game.AttackOrders[a][1], 0);
  EXPECT_EQ(game.AlliedSupply, 3);

  // A unit that has moved may not.
  game.TerrainMap(7, 5) = kOcean;
  Select(b);
  Click(1, 6, 5);
  Click(1, 7, 5);
  EXPECT_EQ(player.messages.back(), "Allied Units must start |Adjacent to Sea to Evacuate");
  EXPECT_TRUE(U(b).OnMap());
  EXPECT_EQ(game.SelectedUnit, b);
}

TEST_F(MovementClickTest, AxisEvacuatesThroughEvacuateHexAtCostThree) {
  game.TerrainMap(5, 4) = kEvacuate;  // NE of (4, 5), SE of (4, 4)
  const int weak = AddUnit(kItalian, kMech, 4, 4, 4, 2);
  const int a = AddUnit(kItalian, kMech, 4, 5, 4, 4);
  Refresh();
  Select(weak);
  Click(1, 5, 4);  // 2 points do not pay the 3
  EXPECT_EQ(player.messages, (Msgs{"No Unit"}));
  EXPECT_TRUE(U(weak).OnMap());
  Click(2, 0, 0);
  Select(a);
  EXPECT_EQ(game.ReachMap(5, 4), 1);
  Click(1, 5, 4);
  EXPECT_EQ(player.messages.back(), "Evacuating Unit");
  EXPECT_FALSE(U(a).OnMap());
  EXPECT_EQ(U(a).ArrivalTurn, 99);
  EXPECT_TRUE(SelectionDropped(game));
  EXPECT_EQ(game.LastReachUnit, 0);
}

TEST_F(MovementClickTest, AlliedRefusedAtEvacuateHex) {
  game.SideToMove = kAllied;
  game.TerrainMap(4, 3) = kEvacuate;
  const int a = AddUnit(kAmerican, kInf, 4, 4, 4, 4);
  Road(4, 4, 1);
  Refresh();
  Select(a);
  EXPECT_EQ(game.ReachMap(4, 3), 3);
  Click(1, 4, 3);
  EXPECT_EQ(player.messages, (Msgs{"Allied Units may not |evacuate here"}));
  EXPECT_EQ(U(a).Column, 4);
  EXPECT_EQ(U(a).Row, 4);
  EXPECT_EQ(game.SelectedUnit, a);
}

// ALLIED attacks: a supply path to the town at (5, 8) and a point each.
class AlliedAttackTest : public MovementClickTest {
 protected:
  AlliedAttackTest() {
    game.SideToMove = kAllied;
    game.TerrainMap(5, 8) = kTown;
    game.ControlMap(5, 8) = 1;
    enemy = AddUnit(kGerman, kInf, 5, 5, 4, 4);
    a = AddUnit(kAmerican, kInf, 5, 6, 5, 4);
    game.AlliedSupply = 3;
    Refresh();
  }
  void Declare() {
    Select(a);
    Click(1, 5, 5);
  }
  int enemy = 0, a = 0;
};

TEST_F(AlliedAttackTest, EachDeclarationSpendsAPoint) {
  Declare();
  EXPECT_EQ(game.AttackOrders[a][1], 505);
  EXPECT_EQ(game.AttackOrders[a][2], 1);
  EXPECT_EQ(game.AlliedSupply, 2);
  EXPECT_EQ(game.SelectedUnit, 0);
  Declare();  // a second declaration replaces the order and costs again
  EXPECT_EQ(game.AttackOrders[a][1], 505);
  EXPECT_EQ(game.AlliedSupply, 1);
  EXPECT_TRUE(player.messages.empty());
}

TEST_F(AlliedAttackTest, RightClickAwayRefunds) {
  Declare();
  Select(a);
  const int releases = player.releases;
  Click(2, 9, 2);
  EXPECT_EQ(game.AttackOrders[a][1], 0);
  EXPECT_EQ(game.AttackOrders[a][2], 0);
  EXPECT_EQ(game.AlliedSupply, 3);
  EXPECT_TRUE(SelectionDropped(game));
  EXPECT_EQ(game.LastReachUnit, 0);
  EXPECT_EQ(player.releases, releases);  // returns at once
}

TEST_F(AlliedAttackTest, MoveRefunds) {
  Declare();
  Select(a);
  Click(1, 4, 7);
  EXPECT_EQ(game.AttackOrders[a][1], 0);
  EXPECT_EQ(game.AlliedSupply, 3);
}

TEST_F(AlliedAttackTest, UndoRefunds) {
  game.Units[enemy].AttackState = 1;  // already known: undo stays open
  game.Units[a].Row = 7;  // starts at (5, 7), moves up next to the enemy
  game.Units[a].StartHex = 5 * 256 + 7;
  Refresh();
  Select(a);
  Click(1, 5, 6);
  EXPECT_EQ(game.SelectedUnit, a);  // 0 points, but next to the enemy
  Click(1, 5, 5);
  EXPECT_EQ(game.AlliedSupply, 2);
  Select(a);
  ApplyAction(game, player, UndoMove{a, {}});
  EXPECT_EQ(U(a).Row, 7);
  EXPECT_EQ(game.AttackOrders[a][1], 0);
  EXPECT_EQ(game.AttackOrders[a][2], 0);
  EXPECT_EQ(game.AlliedSupply, 3);
  EXPECT_EQ(game.SelectedUnit, a);
}

TEST_F(AlliedAttackTest, OutOfAttackSupplyClearsTheOrderWithoutRefund) {
  game.AttackOrders[a] = {0, 505, 1};
  game.AlliedSupply = 0;
  Declare();
  EXPECT_EQ(player.messages, (Msgs{"Out of Attack supply"}));
  EXPECT_EQ(game.AttackOrders[a][1], 0);
  EXPECT_EQ(game.AlliedSupply, 0);
  EXPECT_TRUE(SelectionDropped(game));
}

TEST_F(AlliedAttackTest, NoSupplyPathKeepsTheOrder) {
  game.TerrainMap(5, 8) = kClear;  // no source any more
  game.AttackOrders[a] = {0, 505, 1};
  Declare();
  EXPECT_EQ(player.messages, (Msgs{"Can not trace supply path"}));
  EXPECT_EQ(game.AttackOrders[a][1], 505);
  EXPECT_EQ(game.AlliedSupply, 3);
  EXPECT_EQ(game.SelectedUnit, 0);
}

TEST_F(MovementClickTest, SpottingAHiddenEnemyMakesTheMoveFinal) {
  game.SideToMove = kAllied;
  const int a = AddUnit(kAmerican, kInf, 4, 7, 4, 4);
  const int top = AddUnit(kGerman, kInf, 4, 4, 6, 4);
  const int under = AddUnit(kGerman, kInf, 4, 4, 2, 4);
  const int seen = AddUnit(kItalian, kInf, 3, 5, 2, 4);
  game.Units[seen].AttackState = 1;
  Refresh();
  Select(a);
  Click(1, 4, 6);
  EXPECT_EQ(U(a).UndoFlag, 'Y');  // nothing next to (4, 6) yet
  Click(1, 4, 5);
  EXPECT_EQ(U(top).AttackState, 2);
  EXPECT_EQ(U(under).AttackState, 3);  // only the top unit of the stack
  EXPECT_EQ(U(seen).AttackState, 1);
  EXPECT_EQ(U(a).UndoFlag, 'N');
  ApplyAction(game, player, UndoMove{a, {}});
  EXPECT_EQ(player.messages, (Msgs{"Can not undo"}));
  EXPECT_EQ(U(a).Row, 5);
}

TEST_F(MovementClickTest, StacksCtrlShiftAndAlike) {
  const int x = AddUnit(kGerman, kInf, 4, 4, 4, 4);
  const int y = AddUnit(kGerman, kInf, 4, 4, 4, 4);
  Refresh();
  Click(1, 4, 4);  // alike: the lowest-numbered unit, nothing shown
  EXPECT_EQ(game.SelectedUnit, x);
  EXPECT_EQ(player.choosers, 0);
  Click(2, 0, 0);
  player.shift = 2;  // left Shift: the chooser is always shown
  player.stackAnswers = {y};
  Click(1, 4, 4);
  EXPECT_EQ(player.choosers, 1);
  EXPECT_NE(std::find(player.log.begin(), player.log.end(), "chooser 2 2"), player.log.end());
  EXPECT_EQ(game.SelectedUnit, y);
  Click(2, 0, 0);
  player.shift = 0;
  game.Units[y].Strength = 6;  // no longer alike; y is on top
  Refresh();
  player.stackAnswers = {x};
  Click(1, 4, 4);
  EXPECT_EQ(player.choosers, 2);
  EXPECT_EQ(game.SelectedUnit, x);
  Click(2, 0, 0);
  player.shift = 4;  // Ctrl: the unit on top, nothing shown
  Click(1, 4, 4);
  EXPECT_EQ(player.choosers, 2);
  EXPECT_EQ(game.SelectedUnit, y);
}

// Cancelling the chooser on another own stack ends the selection, so no
// later click can move "unit 0".
TEST_F(MovementClickTest, CancelledChooserDropsTheSelection) {
  const int x = AddUnit(kItalian, kMech, 4, 4, 4, 1);
  AddUnit(kGerman, kInf, 9, 4, 4, 4);
  AddUnit(kGerman, kInf, 9, 4, 6, 4);
  Refresh();
  Select(x);
  player.stackAnswers = {-1};
  Click(1, 9, 4);
  EXPECT_EQ(player.choosers, 1);
  EXPECT_TRUE(SelectionDropped(game));
  EXPECT_EQ(game.LastReachUnit, 0);
  EXPECT_EQ(game.ReachMap(4, 5), -1);
  Click(1, 4, 5);
  EXPECT_EQ(game.Units[0], UnitRecord{});
  EXPECT_EQ(U(x).Row, 4);
}

TEST_F(MovementClickTest, EnemyStacksCannotBeSelected) {
  AddUnit(kGerman, kInf, 2, 2, 4, 4);
  const int e1 = AddUnit(kAmerican, kInf, 6, 6, 4, 4);
  AddUnit(kAmerican, kInf, 6, 6, 6, 4);
  Refresh();
  Click(1, 6, 6);  // unseen enemy stack: no chooser
  EXPECT_EQ(player.choosers, 0);
  EXPECT_EQ(game.SelectedUnit, 0);
  game.Units[e1].AttackState = 0;
  game.Units[e1 + 1].AttackState = 0;
  player.stackAnswers = {e1};
  Click(1, 6, 6);  // engaged: shown to look at, the answer discarded
  EXPECT_EQ(player.choosers, 1);
  EXPECT_TRUE(SelectionDropped(game));
}

TEST_F(MovementClickTest, PostureForTheWholeHex) {
  const int x = AddUnit(kGerman, kInf, 4, 4, 4, 4);
  const int y = AddUnit(kGerman, kTank, 4, 4, 4, 4);
  const int z = AddUnit(kGerman, kInf, 5, 5, 4, 4);
  Refresh();
  player.postureAnswers = {2};
  Click(2, 4, 4);
  EXPECT_EQ(U(x).Posture, 2);
  EXPECT_EQ(U(y).Posture, 2);
  EXPECT_EQ(U(z).Posture, 3);
  EXPECT_EQ(game.SelectedUnit, 0);
  EXPECT_EQ(player.releases, 1);
  // With a unit selected, on its own hex: the menu, and back at once.
  Select(z);
  const int releases = player.releases;
  player.postureAnswers = {0};
  Click(2, 5, 5);
  EXPECT_EQ(U(z).Posture, 0);
  EXPECT_EQ(game.SelectedUnit, z);
  EXPECT_EQ(player.releases, releases);
  // Cancelled: nothing changes.
  Click(2, 5, 5);
  EXPECT_EQ(U(z).Posture, 0);
}

TEST_F(MovementClickTest, LeavingAHillWithARoadBlocksUndo) {
  game.TerrainMap(4, 4) = kHill;
  game.TerrainMap(6, 6) = kMountain;
  const int a = AddUnit(kGerman, kInf, 4, 4, 4, 4);
  const int b = AddUnit(kGerman, kInf, 6, 6, 4, 4);
  Road(4, 4, 8);
  Refresh();
  Select(a);
  Click(1, 5, 4);  // leaves by another hexside: the road still counts
  EXPECT_EQ(U(a).UndoFlag, 'N');
  Click(2, 0, 0);
  Select(b);
  Click(1, 6, 7);  // a Mountain without a road
  EXPECT_EQ(U(b).UndoFlag, 'Y');
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

// A unit still selected when the phase ended can be selected again in the
// next phase (the phase change clears the selection, not this memory).
TEST(MovementPhaseStart, UnitSelectedAtThePreviousPhaseEndIsSelectableAgain) {
  test::MovementMap m;
  const int a = m.AddUnit(kGerman, kInf, 4, 4, 4, 4);
  m.Refresh();
  m.Select(a);
  m.game.SelectedUnit = 0;  // what the phase change does
  m.game.ActionIndex = 1;
  m.Refresh();
  m.Select(a);
  EXPECT_EQ(m.game.SelectedUnit, a);
  EXPECT_EQ(m.game.ActionIndex, 2);
  EXPECT_EQ(m.game.ReachMap(4, 5), 3);

  m.game.Phase = 4;
  m.game.SelectedUnit = 0;
  m.game.ActionIndex = 1;
  m.game.LastExploitUnit = static_cast<int16_t>(a);
  m.Refresh();
  m.ExploitClick(1, 4, 4);
  EXPECT_EQ(m.game.ActionIndex, 2);
  EXPECT_EQ(m.game.ReachMap(4, 5), 3);
}

}  // namespace
}  // namespace ostrel
