/*
 * Checks how far a unit can move and where enemy zones stop it, on maps small enough to write out
 * by hand. RefreshMaps fills ReachMap with the points left on arriving in each hex, or -1 where
 * the unit cannot go, and the tests compare that layer with rows of text, three characters to a
 * hex. The Refresh helper also holds ReachOf and ZocOf to the same results. Terrain, units and
 * MovesLeft must be set before the refresh.
 */
#include <functional>

#include <gtest/gtest.h>

#include "rules/reach.h"
#include "rules/zones_of_control.h"
#include "support/map_fixture.h"
#include "support/scripted_player.h"

namespace ostrel {
namespace {

using test::LayerRows;
using test::MapFixture;
using test::ScriptedPlayer;
using Rows = std::vector<std::string>;

// The refresh the cases check, and ReachOf, which must read the same reach
// from the refreshed game without changing it.
void Refresh(MapFixture& f, ScriptedPlayer& p, int unit) {
  RefreshMaps(f.game, p, unit);
  // Copies taken before the game's own layers are overwritten; they serve as the expected values
  // and are put back at the end, since the callers go on to read ReachMap.
  const Layer reach = f.game.ReachMap, zoc = f.game.ZocMap;
  // Neither the reach nor the zones the game holds are read.
  f.game.ReachMap.Fill(7);
  f.game.ZocMap.Fill(0);
  EXPECT_EQ(ReachOf(f.game, unit), reach);
  EXPECT_EQ(ZocOf(f.game, f.game.SideToMove), zoc);
  f.game.ReachMap = reach;
  f.game.ZocMap = zoc;
}

TEST(RefreshMaps, EnteringAZoneEndsTheMove) {
  MapFixture f(9, 1);
  f.game.SideToMove = kAllied;
  const int u = f.AddUnit(kBritish, kInf, 1, 0, 3, 6);
  f.AddUnit(kGerman, kInf, 5, 0, 3);
  ScriptedPlayer p;
  Refresh(f, p, u);
  // Each clear hex costs 1, so column 3 is entered with 4 left. Column 4 would leave 3, but it
  // lies next to the German and drops to 0, which also closes the way beyond.
  EXPECT_EQ(LayerRows(f.game.ReachMap), (Rows{"  5  6  5  4  0 -1 -1 -1 -1"}));
}

TEST(RefreshMaps, StackingAndEnemyUnits) {
  struct Case {
    const char* name;
    std::vector<int16_t> inHex2;  // nationalities of the units in (2, 0)
    Rows expected;
  };
  // The map is a single row, so a hex that cannot be entered cuts off all behind it. The limit is
  // three units with the mover counted: two in the hex let it through, three do not.
  const Case cases[] = {
      {"two friendly units may be joined", {kBritish, kBritish}, {"  2  3  2  1  0"}},
      {"three friendly units block", {kBritish, kBritish, kCanadian}, {"  2  3 -1 -1 -1"}},
      {"an enemy unit blocks", {kItalian}, {"  2  3 -1 -1 -1"}},
  };
  for (const Case& k : cases) {
    MapFixture f(5, 1);
    f.game.SideToMove = kAllied;
    const int u = f.AddUnit(kBritish, kInf, 1, 0, 3, 3);
    for (int16_t n : k.inHex2) f.AddUnit(n, kInf, 2, 0, 2);
    ScriptedPlayer p;
    Refresh(f, p, u);
    EXPECT_EQ(LayerRows(f.game.ReachMap), k.expected) << k.name;
  }
}

TEST(RefreshMaps, NoStepFromZoneToZoneButOutOfIt) {
  MapFixture f(7, 5);
  f.game.SideToMove = kAllied;
  const int u = f.AddUnit(kBritish, kInf, 3, 2, 3, 1);
  f.AddUnit(kGerman, kInf, 3, 1, 3);  // its zone holds (3,2), (4,2) and (2,2)
  ScriptedPlayer p;
  Refresh(f, p, u);
  EXPECT_EQ(LayerRows(f.game.ReachMap), (Rows{" -1 -1 -1 -1 -1 -1 -1",
                                              " -1 -1 -1 -1 -1 -1 -1",
                                              " -1 -1 -1  1 -1 -1 -1",
                                              " -1 -1  0  0  0 -1 -1",
                                              " -1 -1 -1 -1 -1 -1 -1"}));
  // With more points the zone hexes are reached round the side, and stop.
  f.game.Units[u].MovesLeft = 3;
  Refresh(f, p, u);
  // The way round is (3, 2) to (4, 3), which leaves 2, and from there into the zone at (4, 2),
  // which takes the rest.
  EXPECT_EQ(f.game.ReachMap(4, 2), 0);
  EXPECT_EQ(f.game.ReachMap(2, 2), 0);
  EXPECT_EQ(f.game.ReachMap(4, 3), 2);
  EXPECT_EQ(f.game.ReachMap(3, 1), -1);
}

// One movement point, next to (2, 0) of the given terrain on a line map.
TEST(RefreshMaps, MinimumMove) {
  struct Case {
    const char* name;
    int16_t nationality, type, terrain;
    int moves;
    bool moved;
    Rows expected;
  };
  // step lets the unit into (2, 0) with 0 left, none keeps it out, and in nothing even its own hex
  // is -1. Column 0 is clear and costs the one point in the ordinary way.
  const Rows step{"  0  1  0 -1 -1"}, none{"  0  1 -1 -1 -1"}, nothing{" -1 -1 -1 -1 -1"};
  const Case cases[] = {
      {"infantry into a hill", kBritish, kInf, kHill, 1, false, step},
      {"paratroops into a mountain", kAmerican, kPara, kMountain, 1, false, step},
      {"rangers into a hill", kAmerican, kRang, kHill, 1, false, step},
      {"British tank", kBritish, kTank, kHill, 1, false, none},
      {"British MECH", kBritish, kMech, kHill, 1, false, none},
      {"American coastal defence", kAmerican, kCost, kHill, 1, false, none},
      {"Italian tank", kItalian, kTank, kMountain, 1, false, none},
      {"German tank", kGerman, kTank, kHill, 1, false, step},
      {"German infantry into Evacuate", kGerman, kInf, kEvacuate, 1, false, step},
      {"British infantry never into Evacuate", kBritish, kInf, kEvacuate, 1, false, none},
      {"not into the sea", kBritish, kInf, kOcean, 1, false, none},
      {"not after moving", kBritish, kInf, kHill, 1, true, none},
      {"no points", kBritish, kInf, kHill, 0, false, nothing},
      {"may not move", kGerman, kInf, kHill, -1, false, nothing},
  };
  for (const Case& k : cases) {
    MapFixture f(5, 1);
    f.Terrain(2, 0, k.terrain);
    // The unit's own side has to be the one to move; nationalities up to kItalian are AXIS.
    f.game.SideToMove = k.nationality <= kItalian ? kAxis : kAllied;
    const int u = f.AddUnit(k.nationality, k.type, 1, 0, 3, k.moves < 0 ? 0 : k.moves);
    // Written directly because the case with -1 passes 0 to AddUnit above.
    f.game.Units[u].MovesLeft = static_cast<int16_t>(k.moves);
    // A start hex of (3, 0) differs from where the unit stands, (1, 0), so it counts as having
    // moved and loses the minimum move.
    if (k.moved) f.game.Units[u].StartHex = 3 * 256;
    ScriptedPlayer p;
    Refresh(f, p, u);
    EXPECT_EQ(LayerRows(f.game.ReachMap), k.expected) << k.name;
  }
}

TEST(RefreshMaps, GermanMinimumMoveFromZoneToZone) {
  for (int16_t nationality : {kGerman, kItalian}) {
    MapFixture f(7, 5);
    const int u = f.AddUnit(nationality, kInf, 2, 2, 3, 1);
    f.AddUnit(kBritish, kInf, 3, 2, 3, 0, "50");
    f.AddUnit(kBritish, kInf, 3, 2, 3, 0, "50");  // their zone: (3,1) (2,3) (2,2) ...
    ScriptedPlayer p;
    Refresh(f, p, u);
    // With its single point the German may step from one zone hex to another and arrives with 0;
    // the Italian may not. Both can leave the zone for (2, 1).
    const int expected = nationality == kGerman ? 0 : -1;
    EXPECT_EQ(f.game.ReachMap(3, 1), expected) << nationality;
    EXPECT_EQ(f.game.ReachMap(2, 3), expected) << nationality;
    EXPECT_EQ(f.game.ReachMap(2, 1), 0) << nationality;  // out of the zone
    EXPECT_EQ(f.game.ReachMap(3, 2), -1) << nationality;
  }
}

TEST(RefreshMaps, NoUnitNoReachAndTheAbortKeys) {
  MapFixture f(5, 1);
  const int u = f.AddUnit(kGerman, kInf, 1, 0, 3, 3);
  ScriptedPlayer p;
  RefreshMaps(f.game, p, 0);
  EXPECT_EQ(LayerRows(f.game.ReachMap), (Rows{" -1 -1 -1 -1 -1"}));
  // With this key state the spread stops at once and leaves just the unit's own hex with its 3
  // points.
  p.shift = 12;
  RefreshMaps(f.game, p, u);
  EXPECT_EQ(LayerRows(f.game.ReachMap), (Rows{" -1  3 -1 -1 -1"}));
  p.shift = 0;
  RefreshMaps(f.game, p, u);
  EXPECT_EQ(LayerRows(f.game.ReachMap), (Rows{"  2  3  2  1  0"}));
}

TEST(RefreshMaps, ReachAgainstTheSweepOrderAndLayersSizedToTheMap) {
  // A road that winds up and to the left takes one pass per bend.
  MapFixture f(4, 6, kMountain);
  // Bit 1 leads up and 32 up and to the left, so the road runs (3, 5), (3, 4), (2, 4), (2, 3), (1,
  // 2), (1, 1), (0, 1). Six steps at 1 point each use up the 6 points exactly.
  f.Road(3, 5, 1).Road(3, 4, 32).Road(2, 4, 1).Road(2, 3, 32).Road(1, 2, 1).Road(1, 1, 32);
  // Too small on purpose: the refresh must give the layer the size of the map before it writes to
  // it.
  f.game.ReachMap.Resize(1, 1);
  const int u = f.AddUnit(kGerman, kInf, 3, 5, 3, 6);
  ScriptedPlayer p;
  RefreshMaps(f.game, p, u);
  EXPECT_EQ(f.game.ReachMap.Columns(), 4);
  EXPECT_EQ(f.game.ReachMap(3, 4), 5);
  EXPECT_EQ(f.game.ReachMap(2, 4), 4);
  EXPECT_EQ(f.game.ReachMap(2, 3), 3);
  EXPECT_EQ(f.game.ReachMap(1, 2), 2);
  EXPECT_EQ(f.game.ReachMap(1, 1), 1);
  EXPECT_EQ(f.game.ReachMap(0, 1), 0);
}

}  // namespace
}  // namespace ostrel
