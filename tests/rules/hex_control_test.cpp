#include <gtest/gtest.h>

#include "rules/hex_control.h"
#include "support/map_fixture.h"
#include "support/scripted_player.h"

namespace ostrel {
namespace {

using test::LayerRows;
using test::MapFixture;
using test::ScriptedPlayer;

// Maps of one row are a line of hexes: each hex touches only its left and
// right neighbours, so influence falls by one per column.
TEST(RebuildControl, InfluenceFallsByOneAndAheadByMoreThanOneControls) {
  MapFixture f(11, 1);
  f.AddUnit(kBritish, kInf, 1, 0, 3);
  f.AddUnit(kGerman, kInf, 9, 0, 3);
  f.Control(0, 0, 1).Control(4, 0, 1);
  ScriptedPlayer p;
  RebuildControl(f.game, p);
  EXPECT_EQ(LayerRows(f.game.InfluenceMap), (std::vector<std::string>{"  3  4  3  2  1 -1 -2 -3 -4 -5 -4"}));
  // Influence 1 ahead of 0 is not enough: AXIS.
  EXPECT_EQ(LayerRows(f.game.ControlMap), (std::vector<std::string>{"  1  1  1  1 -1 -1 -1 -1 -1 -1 -1"}));
}

TEST(RebuildControl, InfluenceNeverEntersAHexHeldByTheOtherSide) {
  MapFixture f(9, 1);
  f.AddUnit(kAmerican, kInf, 3, 0, 3);
  f.AddUnit(kGerman, kInf, 5, 0, 3);
  ScriptedPlayer p;
  RebuildControl(f.game, p);
  EXPECT_EQ(LayerRows(f.game.InfluenceMap), (std::vector<std::string>{"  1  2  3  4 -4 -5 -4 -3 -2"}));
}

TEST(RebuildControl, UnitSources) {
  struct Case {
    const char* name;
    std::vector<int16_t> nationalities;  // all in hex (2, 0)
    int expected;
  };
  const Case cases[] = {
      {"lone ALLIED unit", {kBritish}, 4},
      {"two ALLIED units", {kBritish, kCanadian}, 5},
      {"Italian", {kItalian}, -4},
      {"Italian then German", {kItalian, kGerman}, -5},
      {"German then Italian", {kGerman, kItalian}, -5},
  };
  for (const Case& k : cases) {
    MapFixture f(5, 1);
    for (int16_t n : k.nationalities) f.AddUnit(n, kInf, 2, 0, 2);
    ScriptedPlayer p;
    RebuildControl(f.game, p);
    EXPECT_EQ(f.game.InfluenceMap(2, 0), k.expected) << k.name;
  }
}

TEST(RebuildControl, PlaceSourcesByTerrainAndControl) {
  MapFixture f(13, 1);
  f.Paint({"t...a...b...c"});
  f.Control(0, 0, 1).Control(8, 0, 1).Control(12, 0, 1);
  ScriptedPlayer p;
  RebuildControl(f.game, p);
  // ALLIED town 3, AXIS airport 3, ALLIED beach 2, ALLIED city 4.
  EXPECT_EQ(LayerRows(f.game.InfluenceMap),
            (std::vector<std::string>{"  3  2  0 -2 -3 -2 -1  1  2  1  2  3  4"}));
  EXPECT_EQ(LayerRows(f.game.ControlMap),
            (std::vector<std::string>{"  1  1 -1 -1 -1 -1 -1 -1  1 -1  1  1  1"}));
}

TEST(RebuildControl, AnOccupiedPlaceIsNoSource) {
  MapFixture f(5, 1);
  f.Paint({"..c.."});
  f.Control(2, 0, 1);
  f.AddUnit(kGerman, kInf, 2, 0, 2);
  ScriptedPlayer p;
  RebuildControl(f.game, p);
  EXPECT_EQ(f.game.InfluenceMap(2, 0), -5);
  EXPECT_EQ(f.game.ControlMap(2, 0), -1);
}

TEST(RebuildControl, UnreachedHexesTiesAndOcean) {
  MapFixture f(9, 1);
  f.Paint({"......~.."});
  f.AddUnit(kBritish, kInf, 1, 0, 3);   // 4
  f.AddUnit(kItalian, kInf, 5, 0, 3);   // 4
  f.Control(3, 0, 1);                    // tie 2 : 2 on an empty hex
  f.Control(8, 0, 1);                    // reached by AXIS 1 only
  f.Control(6, 0, 1);                    // Ocean keeps its value
  ScriptedPlayer p;
  RebuildControl(f.game, p);
  EXPECT_EQ(LayerRows(f.game.InfluenceMap), (std::vector<std::string>{"  3  4  3  0 -3 -4  0 -2 -1"}));
  EXPECT_EQ(LayerRows(f.game.ControlMap), (std::vector<std::string>{"  1  1  1 -1 -1 -1  1 -1 -1"}));
}

TEST(RebuildControl, ControlledHexNoInfluenceReachesTurnsAxis) {
  MapFixture f(6, 4);
  f.Control(3, 2, 1);
  ScriptedPlayer p;
  RebuildControl(f.game, p);
  EXPECT_EQ(f.game.InfluenceMap(3, 2), 1);
  EXPECT_EQ(f.game.ControlMap(3, 2), -1);
  EXPECT_EQ(f.game.InfluenceMap(0, 0), -1);
}

TEST(RebuildControl, SpreadsAgainstTheSweepOrderAndOverTheSea) {
  // A source in the bottom right corner must reach the top left: that takes
  // several passes of the row-by-row sweep.
  MapFixture f(6, 6, kOcean);
  f.Terrain(0, 0, kClear).Terrain(5, 5, kClear);
  f.ResetControl();
  f.AddUnit(kBritish, kInf, 5, 5, 3);
  f.AddUnit(kBritish, kInf, 5, 5, 3);
  ScriptedPlayer p;
  RebuildControl(f.game, p);
  EXPECT_EQ(f.game.InfluenceMap(0, 0), -1);  // 5 columns and rows away: nothing left
  MapFixture g(6, 6, kOcean);
  g.Terrain(1, 2, kClear).Terrain(4, 4, kClear);
  g.ResetControl();
  g.AddUnit(kBritish, kInf, 4, 4, 3);
  g.AddUnit(kBritish, kInf, 4, 4, 3);
  RebuildControl(g.game, p);
  EXPECT_EQ(g.game.InfluenceMap(4, 4), 5);
  EXPECT_EQ(g.game.InfluenceMap(1, 2), 2);  // 3 steps away over the sea
  EXPECT_EQ(g.game.ControlMap(1, 2), 1);
  EXPECT_EQ(g.game.InfluenceMap(3, 3), 0);  // Ocean
  EXPECT_EQ(g.game.ControlMap(3, 3), 0);
}

TEST(RebuildControl, CtrlAndAltAbortTheSpreading) {
  MapFixture f(5, 1);
  f.AddUnit(kGerman, kInf, 2, 0, 3);
  f.Control(4, 0, 1);
  ScriptedPlayer p;
  p.shift = 4 | 8;
  RebuildControl(f.game, p);
  EXPECT_EQ(LayerRows(f.game.InfluenceMap, 5), (std::vector<std::string>{"    0    0 1280    0    0"}));
  EXPECT_EQ(f.game.ControlMap(4, 0), 1);  // left as it was
  p.shift = 4;                            // Ctrl alone does nothing
  RebuildControl(f.game, p);
  EXPECT_EQ(f.game.ControlMap(4, 0), -1);
}

}  // namespace
}  // namespace ostrel
