/*
 * Sends screen points to ReinforcementClick and checks the game state and the calls made on the
 * player. A landing takes two clicks: one on a panel slot, which leaves its unit in SelectedUnit,
 * then one on a map hex, which reads that selection. The helpers work out the points for an
 * unscrolled view, and ask for the panel's place at each click because it depends on the game.
 */
#include "view/reinforcement_click.h"

#include <gtest/gtest.h>

#include "base/geometry.h"
#include "rules/reinforcements.h"
#include "support/scripted_player.h"
#include "support/reinforcements_game.h"
#include "support/test_game.h"
#include "view/reinforcement_panel.h"

namespace ostrel {
namespace {

using test::AddUnit;
using test::SelectionDropped;
using test::TurnsGame;

// Writes each wait into the inherited log, so a test can tell that the release came last and not
// just that it happened.
class CountingPlayer : public ostrel::test::ScriptedPlayer {
 public:
  int releases = 0;
  void WaitRelease() override {
    ++releases;
    log.push_back("release");
  }
};

// The panel's corner as the screen puts it for this game, view at (0, 0).
int PanelX(const Game& g) { return ReinforcementPanelPlace(g, ScreenState{}).x; }
int PanelY(const Game& g) { return ReinforcementPanelPlace(g, ScreenState{}).y; }

// The screen point in the middle of hex (column, row), view at (0, 0).
std::pair<int, int> HexCentre(int column, int row) {
  // Odd columns sit half a hex, 22 pixels, lower. Hex (4, 4) has its top at 264 and centre (190,
  // 286); hex (5, 3) has its top at 242 and centre (230, 264).
  const int top = column % 2 ? 110 + 44 * row : 88 + 44 * row;
  return {10 + 40 * column + 20, top + 22};
}

void ClickHex(Game& g, CountingPlayer& p, int column, int row) {
  const auto [x, y] = HexCentre(column, row);
  ScreenState v;
  ReinforcementClick(g, v, p, 1, x, y);
}

void Pick(Game& g, CountingPlayer& p, int slot) {
  ScreenState v;
  // Slots count from 1 and lie 54 pixels apart, so slot 2 is clicked 64 pixels right of the
  // panel's corner.
  ReinforcementClick(g, v, p, 1, PanelX(g) + 54 * (slot - 1) + 10, PanelY(g) + 20);
}

TEST(ReinforcementClick, PanelSlotsRightClickAndRelease) {
  Game g = test::ReinforcementsGame(kAllied);
  ScreenState v;
  const int a = test::AddArrival(g, kBritish, kInf, 5);
  const int b = test::AddArrival(g, kAmerican, kInf, 5);
  CountingPlayer p;
  // With no button down the call must neither select nor wait for a release.
  ReinforcementClick(g, v, p, 0, PanelX(g) + 10, PanelY(g) + 10);
  EXPECT_EQ(p.releases, 0);
  EXPECT_EQ(g.ActionIndex, 1);
  Pick(g, p, 2);
  EXPECT_EQ(g.SelectedUnit, b);
  EXPECT_EQ(g.ActionIndex, 2);
  // Past the last counter, inside the panel: the last unit.
  ReinforcementClick(g, v, p, 1, PanelX(g) + 123, PanelY(g) + 50);
  // At 54 pixels a slot, offset 123 would fall in a third one, but the list holds two.
  EXPECT_EQ(g.SelectedUnit, b);
  ReinforcementClick(g, v, p, 1, PanelX(g), PanelY(g));
  EXPECT_EQ(g.SelectedUnit, a);
  ReinforcementClick(g, v, p, 2, 20, 20);  // right click anywhere drops the pick
  EXPECT_TRUE(SelectionDropped(g));
  EXPECT_EQ(g.ReinforcementList[0], 2);
  // Three panel clicks and the right click; the call without a button adds none.
  EXPECT_EQ(p.releases, 4);
  EXPECT_EQ(p.redraws, 4);
  // A map click with nothing picked does nothing.
  g.ControlMap.Fill(1);
  // Beach under the landing side's control everywhere, so only the missing pick can keep the unit
  // from landing.
  g.TerrainMap.Fill(kBeach);
  ClickHex(g, p, 4, 4);
  EXPECT_EQ(g.Units[a].ArrivalTurn, 3);
  EXPECT_TRUE(p.messages.empty());
}

TEST(ReinforcementClick, CloseBoxEndsThePhase) {
  Game g = test::ReinforcementsGame(kAllied);
  ScreenState v;
  test::AddArrival(g, kBritish, kInf, 5);
  CountingPlayer p;
  // The box lies in the title bar, above the panel's corner, hence the negative y offset.
  ReinforcementClick(g, v, p, 1, PanelX(g) + 8, PanelY(g) - 16);
  EXPECT_EQ(g.Phase, 2);
  EXPECT_EQ(g.NothingMovedYet, -1);
  EXPECT_EQ(p.log.back(), "release");
  EXPECT_EQ(p.redraws, 1);
}

TEST(ReinforcementClick, OffTheMapAndTheCornerHexDoNothing) {
  Game g = test::ReinforcementsGame(kAllied);
  ScreenState v;
  g.TerrainMap.Fill(kBeach);
  g.ControlMap.Fill(1);
  const int n = test::AddArrival(g, kBritish, kInf, 4);
  CountingPlayer p;
  Pick(g, p, 1);
  ReinforcementClick(g, v, p, 1, 755, 560);  // column 18: beyond the 12 columns
  ClickHex(g, p, 0, 0);
  EXPECT_EQ(g.Units[n].ArrivalTurn, 3);
  // An ignored click keeps the pick, so the player can try another hex.
  EXPECT_EQ(g.SelectedUnit, n);
  EXPECT_TRUE(p.messages.empty());
}

TEST(ReinforcementClick, AMapClickLandsThePickOnTheHexUnderThePointer) {
  // Covers odd and even columns, whose rows are offset, and (1, 0), right beside the corner hex
  // that takes no landing.
  for (const auto& [column, row] : {std::pair{5, 3}, {4, 4}, {11, 7}, {1, 0}}) {
    Game g = test::ReinforcementsGame(kAllied);
    g.TerrainMap.Fill(kBeach);
    g.ControlMap.Fill(1);
    const int n = test::AddArrival(g, kBritish, kInf, 4);
    CountingPlayer p;
    Pick(g, p, 1);
    ClickHex(g, p, column, row);
    EXPECT_EQ(g.Units[n].Column, column);
    EXPECT_EQ(g.Units[n].Row, row);
    EXPECT_EQ(g.Units[n].ArrivalTurn, 0);
    EXPECT_EQ(p.log.back(), "release");
    // One release for the pick and one for the landing.
    EXPECT_EQ(p.releases, 2);
  }
}

}  // namespace
}  // namespace ostrel
