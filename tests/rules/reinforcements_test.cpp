#include "rules/reinforcements.h"

#include <gtest/gtest.h>

#include "base/geometry.h"
#include "rules/movement_costs.h"
#include "turns_fixture.h"

namespace ostrel {
namespace {

using turns_test::AddUnit;
using turns_test::MakeGame;
using turns_test::UnitSpec;

class CountingPlayer : public ostrel::testing::ScriptedPlayer {
 public:
  int releases = 0;
  void WaitRelease() override {
    ++releases;
    log.push_back("release");
  }
};

constexpr int kPanelX = 400, kPanelY = 300;

// Reinforcements phase of `side` with `units` listed in the panel.
Game PhaseGame(int16_t side) {
  Game g = MakeGame(12, 8);
  g.HexColumnWidth = 40;
  g.HexRowHeight = 44;
  g.GridOrientation = 1;
  g.SideToMove = side;
  g.Phase = 1;
  g.Turn = 3;
  return g;
}

int Arrival(Game& g, int16_t nationality, int16_t type, int moves) {
  const int n = AddUnit(g, {.nationality = nationality, .type = type, .arrival = 3});
  g.Units[n].MovesLeft = static_cast<int16_t>(moves);
  auto& list = g.ReinforcementList;
  list[++list[0]] = static_cast<int16_t>(n);
  list[11] = kPanelX;
  list[12] = kPanelY;
  list[13] = MaxOf(54 * list[0] + 8, 124);
  list[14] = 50;
  return n;
}

// The screen point in the middle of hex (column, row), view at (0, 0).
std::pair<int, int> HexCentre(int column, int row) {
  const int top = column % 2 ? 110 + 44 * row : 88 + 44 * row;
  return {10 + 40 * column + 20, top + 22};
}

void ClickHex(Game& g, CountingPlayer& p, int column, int row) {
  const auto [x, y] = HexCentre(column, row);
  ReinforcementClick(g, p, 1, x, y);
}

void Pick(Game& g, CountingPlayer& p, int slot) {
  ReinforcementClick(g, p, 1, kPanelX + 54 * (slot - 1) + 10, kPanelY + 20);
}

TEST(ReinforcementPick, PanelSlotsRightClickAndRelease) {
  Game g = PhaseGame(kAllied);
  const int a = Arrival(g, kBritish, kInf, 5);
  const int b = Arrival(g, kAmerican, kInf, 5);
  CountingPlayer p;
  ReinforcementClick(g, p, 0, kPanelX + 10, kPanelY + 10);
  EXPECT_EQ(p.releases, 0);
  EXPECT_EQ(g.ActionIndex, 1);
  Pick(g, p, 2);
  EXPECT_EQ(g.SelectedUnit, b);
  EXPECT_EQ(g.ActionIndex, 2);
  // Past the last counter, inside the panel: the last unit.
  ReinforcementClick(g, p, 1, kPanelX + 123, kPanelY + 50);
  EXPECT_EQ(g.SelectedUnit, b);
  ReinforcementClick(g, p, 1, kPanelX, kPanelY);
  EXPECT_EQ(g.SelectedUnit, a);
  ReinforcementClick(g, p, 2, 20, 20);  // right click anywhere drops the pick
  EXPECT_EQ(g.SelectedUnit, 0);
  EXPECT_EQ(g.ActionIndex, 1);
  EXPECT_EQ(g.ReinforcementList[0], 2);
  EXPECT_EQ(p.releases, 4);
  EXPECT_EQ(p.redraws, 4);
  // A map click with nothing picked does nothing.
  g.ControlMap.Fill(1);
  g.TerrainMap.Fill(kBeach);
  ClickHex(g, p, 4, 4);
  EXPECT_EQ(g.Units[a].ArrivalTurn, 3);
  EXPECT_TRUE(p.messages.empty());
}

TEST(ReinforcementPick, CloseBoxEndsThePhase) {
  Game g = PhaseGame(kAllied);
  Arrival(g, kBritish, kInf, 5);
  CountingPlayer p;
  ReinforcementClick(g, p, 1, kPanelX + 8, kPanelY - 16);
  EXPECT_EQ(g.Phase, 2);
  EXPECT_EQ(g.NothingMovedYet, -1);
  EXPECT_EQ(p.log.back(), "release");
  EXPECT_EQ(p.redraws, 1);
}

struct LandingCase {
  int16_t side, nationality, type;
  int moves;
  int16_t terrain, control;
  int stacked;  // units already in the hex
  std::string message;  // "" = placed without a message
  int movesAfter;  // -99 = refused
};

TEST(ReinforcementLanding, RulesOfEachSide) {
  const std::string control = "Reinforcements can only be placed in control hexes";
  const std::string beaches = "Allied Reinforcements can only land on beaches or ports";
  const std::string ports = "AXIS Sea borne Reinforcements |can only land at ports";
  const std::string open = "Paratroopers can only land in open terrain";
  const std::string air = "Making an air landing!";
  const std::string stack = "Can not over stack reinforcements";
  const LandingCase cases[] = {
      {kAllied, kBritish, kInf, 6, kBeach, 1, 0, "", 3},
      {kAllied, kBritish, kInf, 6, kTown, 1, 0, "", 4},
      {kAllied, kBritish, kInf, 6, kCity, 1, 0, "", 5},
      {kAllied, kAmerican, kTank, 5, kBeach, 1, 0, "", 3},
      {kAllied, kAmerican, kTank, 5, kBeach, 1, 2, "", 3},
      {kAllied, kAmerican, kTank, 5, kBeach, 1, 3, stack, -99},
      {kAllied, kAmerican, kInf, 5, kBeach, -1, 0, control, -99},
      {kAllied, kAmerican, kInf, 5, kAirport, 1, 0, beaches, -99},
      {kAllied, kAmerican, kInf, 5, kClear, 1, 0, beaches, -99},
      {kAllied, kAmerican, kInf, 1, kTown, 1, 0, "", 0},
      {kAxis, kGerman, kInf, 4, kCity, -1, 0, "", 3},
      {kAxis, kGerman, kInf, 4, kBeach, -1, 0, ports, -99},
      {kAxis, kItalian, kInf, 4, kTown, -1, 0, ports, -99},
      {kAxis, kGerman, kInf, 4, kCity, 1, 0, control, -99},
      {kAxis, kGerman, kPara, 4, kCity, -1, 0, "", 3},
      {kAxis, kGerman, kPara, 2, kHill, -1, 0, open, -99},
      {kAxis, kGerman, kPara, 5, kMountain, -1, 0, open, -99},
      {kAxis, kGerman, kPara, 5, kVolcano, -1, 0, open, -99},
      {kAxis, kGerman, kPara, 5, kOcean, 0, 0, control, -99},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    const LandingCase& c = cases[i];
    Game g = PhaseGame(c.side);
    g.TerrainMap(5, 3) = c.terrain;
    g.ControlMap(5, 3) = c.control;
    for (int k = 0; k < c.stacked; ++k)
      AddUnit(g, {.nationality = c.nationality, .column = 5, .row = 3});
    RebuildStacks(g);
    const int n = Arrival(g, c.nationality, c.type, c.moves);
    CountingPlayer p;
    Pick(g, p, 1);
    ClickHex(g, p, 5, 3);
    const UnitRecord& u = g.Units[n];
    if (c.movesAfter == -99) {
      EXPECT_EQ(p.messages, std::vector<std::string>{c.message}) << "case " << i;
      EXPECT_EQ(u.ArrivalTurn, 3) << "case " << i;
      EXPECT_EQ(u.MovesLeft, c.moves) << "case " << i;
      EXPECT_EQ(g.SelectedUnit, n) << "case " << i;  // the pick stays
      EXPECT_EQ(g.ActionIndex, 2) << "case " << i;
    } else {
      EXPECT_TRUE(p.messages.empty()) << "case " << i;
      EXPECT_EQ(u.Column, 5) << "case " << i;
      EXPECT_EQ(u.Row, 3) << "case " << i;
      EXPECT_EQ(u.ArrivalTurn, 0) << "case " << i;
      EXPECT_EQ(u.MovesLeft, c.movesAfter) << "case " << i;
      EXPECT_EQ(g.SelectedUnit, 0) << "case " << i;
      EXPECT_EQ(g.ActionIndex, 1) << "case " << i;
    }
    EXPECT_EQ(p.log.back(), "release") << "case " << i;
  }
}

TEST(ReinforcementLanding, ParatroopsOnOpenTerrainAnnounceTheAirLanding) {
  for (int16_t terrain = 0; terrain < 6; ++terrain) {
    for (int moves : {2, 5}) {
      Game g = PhaseGame(kAxis);
      g.TerrainMap(6, 2) = terrain;
      const int n = Arrival(g, kGerman, kPara, moves);
      CountingPlayer p;
      Pick(g, p, 1);
      ClickHex(g, p, 6, 2);
      EXPECT_EQ(g.Units[n].MovesLeft, std::min(moves, 3)) << terrain;
      EXPECT_EQ(g.Units[n].Column, 6);
      // The message comes before the unit is placed and drawn.
      const std::vector<std::string> tail(p.log.end() - 3, p.log.end());
      EXPECT_EQ(tail, (std::vector<std::string>{"message: Making an air landing!", "redraw",
                                                "release"}))
          << terrain;
    }
  }
}

TEST(ReinforcementLanding, OffTheMapAndTheCornerHexDoNothing) {
  Game g = PhaseGame(kAllied);
  g.TerrainMap.Fill(kBeach);
  g.ControlMap.Fill(1);
  const int n = Arrival(g, kBritish, kInf, 4);
  CountingPlayer p;
  Pick(g, p, 1);
  ReinforcementClick(g, p, 1, 755, 560);  // column 18: beyond the 12 columns
  ClickHex(g, p, 0, 0);
  EXPECT_EQ(g.Units[n].ArrivalTurn, 3);
  EXPECT_EQ(g.SelectedUnit, n);
  EXPECT_TRUE(p.messages.empty());
}

}  // namespace
}  // namespace ostrel
