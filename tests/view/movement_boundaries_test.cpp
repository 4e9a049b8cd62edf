// Boundaries of the Movement and Exploitation handlers that the main
// walk-throughs pass by: the last supply point, contact with an enemy that
// is already spotted, the departures that make a move final, both buttons
// held, an AXIS click on the sea, and a second click on the selected unit.
#include <gtest/gtest.h>

#include "movement_fixture.h"

namespace ostrel {
namespace {

using test::MovementMap;
using test::SelectionDropped;
using Msgs = std::vector<std::string>;

TEST(MovementBoundaries, TheLastAlliedSupplyPointStillPaysForAnAttack) {
  MovementMap m;
  m.game.SideToMove = kAllied;
  m.game.TerrainMap(5, 8) = kTown;
  m.game.ControlMap(5, 8) = 1;
  m.AddUnit(kGerman, kInf, 5, 5, 4, 4);
  const int a = m.AddUnit(kAmerican, kInf, 5, 6, 5, 4);
  const int b = m.AddUnit(kAmerican, kInf, 4, 6, 5, 4);
  m.game.AlliedSupply = 1;
  m.Refresh();
  m.Select(a);
  m.Click(1, 5, 5);
  EXPECT_EQ(m.game.AttackOrders[a][1], 505);
  EXPECT_EQ(m.game.AlliedSupply, 0);
  m.Select(b);
  m.Click(1, 5, 5);
  EXPECT_EQ(m.game.AttackOrders[b][1], 0);
  EXPECT_EQ(m.game.AlliedSupply, 0);
  EXPECT_EQ(m.player.messages, (Msgs{"Out of Attack supply"}));
}

// Only an unseen enemy (AttackState 3) is spotted by contact; one already
// spotted, known or engaged stays as it is and the move can be undone.
TEST(MovementBoundaries, ContactWithAnEnemyAlreadySeenLeavesUndoOpen) {
  for (int16_t state : {0, 1, 2}) {
    MovementMap m;
    const int g = m.AddUnit(kGerman, kInf, 8, 6, 4, 4);
    const int e = m.AddUnit(kAmerican, kInf, 8, 4, 4, 4);
    m.game.Units[e].AttackState = state;
    m.Refresh();
    m.Select(g);
    m.Click(1, 8, 5);
    EXPECT_EQ(m.U(g).Row, 5) << state;
    EXPECT_EQ(m.U(e).AttackState, state) << state;
    EXPECT_EQ(m.U(g).UndoFlag, 'Y') << state;
  }
}

// A spotting move stays final through the later moves of the phase.
TEST(MovementBoundaries, SpottedOnceNoUndoAfterFurtherMoves) {
  MovementMap m;
  const int g = m.AddUnit(kGerman, kInf, 8, 8, 4, 5);
  m.AddUnit(kAmerican, kInf, 8, 5, 4, 4);
  m.Refresh();
  m.Select(g);
  m.Click(1, 8, 6);  // next to the unseen American
  m.Click(1, 8, 7);  // and away again
  EXPECT_EQ(m.U(g).Row, 7);
  EXPECT_EQ(m.U(g).UndoFlag, 'N');
  ApplyAction(m.game, m.player, UndoMove{g, {}});
  EXPECT_EQ(m.player.messages, (Msgs{"Can not undo"}));
  EXPECT_EQ(m.U(g).Row, 7);
}

// Leaving a Hill or Mountain hex with a road on any of its hexsides makes
// the move final; other departures do not.
TEST(MovementBoundaries, DeparturesThatBlockUndo) {
  struct Case {
    const char* name;
    int16_t terrain;
    int road;  // road hexside of the departure hex, 0 none
    char flag;
  };
  const Case cases[] = {
      {"hill, road north only", kHill, 1, 'N'},
      {"mountain with a road", kMountain, 32, 'N'},
      {"hill without a road", kHill, 0, 'Y'},
      {"clear with a road", kClear, 1, 'Y'},
  };
  for (const Case& k : cases) {
    MovementMap m;
    m.game.TerrainMap(4, 4) = k.terrain;
    const int a = m.AddUnit(kGerman, kInf, 4, 4, 4, 4);
    if (k.road != 0) m.Road(4, 4, k.road);
    m.Refresh();
    m.Select(a);
    m.Click(1, 4, 5);  // south, away from the road
    EXPECT_EQ(m.U(a).Row, 5) << k.name;
    EXPECT_EQ(m.U(a).UndoFlag, k.flag) << k.name;
  }
}

TEST(MovementBoundaries, BothButtonsActAsLeftOnlyWithAUnitSelected) {
  MovementMap m;
  const int a = m.AddUnit(kGerman, kInf, 4, 4, 4, 4);
  m.Refresh();
  m.Click(3, 4, 4);  // nothing selected: both buttons do nothing
  EXPECT_EQ(m.game.SelectedUnit, 0);
  m.Select(a);
  m.Click(3, 4, 6);
  EXPECT_EQ(m.U(a).Row, 6);
  EXPECT_EQ(m.U(a).MovesLeft, 2);

  MovementMap x;
  x.game.Phase = 4;
  const int t = x.AddUnit(kGerman, kTank, 4, 4, 4, 4);
  x.Refresh();
  x.ExploitClick(3, 4, 4);
  EXPECT_TRUE(SelectionDropped(x.game));
  EXPECT_EQ(x.player.releases, 1);
  x.ExploitClick(1, 4, 4);
  x.ExploitClick(3, 4, 6);
  EXPECT_EQ(x.U(t).Row, 6);
  EXPECT_EQ(x.U(t).MovesLeft, 2);
}

// Only ALLIED units leave by sea: for an AXIS unit the sea is an empty hex
// out of reach.
TEST(MovementBoundaries, AxisUnitsDoNotEvacuateBySea) {
  MovementMap m;
  m.game.TerrainMap(4, 3) = kOcean;
  const int a = m.AddUnit(kGerman, kInf, 4, 4, 4, 4);
  m.Refresh();
  m.Select(a);
  m.Click(1, 4, 3);
  EXPECT_EQ(m.player.messages, (Msgs{"No Unit"}));
  EXPECT_TRUE(m.U(a).OnMap());
  EXPECT_EQ(m.U(a).ArrivalTurn, 0);
  EXPECT_EQ(m.game.SelectedUnit, a);
}

// Clicking the selected unit again when its own hex is out of its reach
// keeps the reach already on screen: no refresh, no redraw.
TEST(MovementBoundaries, TheSelectedUnitClickedAgainIsNotRedrawn) {
  MovementMap m;
  const int a = m.AddUnit(kItalian, kMech, 8, 5, 4, 1);
  m.AddUnit(kAmerican, kInf, 8, 7, 4, 4);
  m.Refresh();
  m.Select(a);
  m.Click(1, 8, 6);  // 0 points, next to the enemy: still selected
  ASSERT_EQ(m.game.SelectedUnit, a);
  const int redraws = m.player.redraws;
  m.Click(1, 8, 6);
  EXPECT_EQ(m.game.SelectedUnit, a);
  EXPECT_EQ(m.game.ActionIndex, 2);
  EXPECT_EQ(m.player.redraws, redraws);

  MovementMap x;
  x.game.Phase = 4;
  x.game.SideToMove = kAllied;
  const int b = x.AddUnit(kAmerican, kInf, 4, 4, 4, -1);
  x.Refresh();
  x.ExploitClick(1, 4, 4);
  ASSERT_EQ(x.game.SelectedUnit, b);
  const int before = x.player.redraws;
  x.ExploitClick(1, 4, 4);
  EXPECT_EQ(x.game.SelectedUnit, b);
  EXPECT_EQ(x.player.redraws, before);
  EXPECT_TRUE(x.player.messages.empty());
}

}  // namespace
}  // namespace ostrel
