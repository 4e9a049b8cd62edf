/*
 * Checks supply from the tracing of paths up to the Allied supply report. The tracing tests paint
 * a small map, set who controls the sources, build stacks and zones, and compare the resulting
 * path costs hex by hex. One test checks the distance at which a unit still has supply for an
 * attack. The report tests set up ports, beaches, airports and units, then compare the new supply
 * level and the text shown to the player.
 */
#include <gtest/gtest.h>

#include "rules/reach.h"
#include "rules/stacks.h"
#include "rules/supply_paths.h"
#include "rules/zones_of_control.h"
#include "rules/supply_report.h"
#include "rules/supply_sources.h"
#include "support/map_fixture.h"
#include "support/scripted_player.h"

namespace ostrel {
namespace {

using test::LayerRows;
using test::MapFixture;
using test::ScriptedPlayer;
using Rows = std::vector<std::string>;

// Builds the layers the tracing reads (stacks and zones for `side`) and
// traces from (c, r).
void Trace(MapFixture& f, int side, int c, int r, int shift = 0) {
  // The order matters: the trace reads both layers, and the zones depend on which side they are
  // built for. A nonzero shift is the key state the player reports, used to abort the trace.
  ScriptedPlayer p;
  p.shift = shift;
  RebuildStacks(f.game);
  BuildZoc(f.game, side);
  TraceSupplyCosts(f.game, p, side, c, r);
}

// LayerRows prints three characters per hex, so "100100" is two hexes without a path. At first the
// traced town is the only source and nothing is reached; once the town in column 5 is Allied,
// column 2 costs 3.
TEST(TraceSupplyCosts, TheTracedHexIsNeverASource) {
  MapFixture f(7, 1);
  f.Paint({"..t..t."});
  f.Control(2, 0, 1);
  f.AddUnit(kBritish, kInf, 2, 0, 3);
  Trace(f, kAllied, 2, 0);
  EXPECT_EQ(LayerRows(f.game.PathCostMap), (Rows{"100100100100100100100"}));
  f.Control(5, 0, 1);
  Trace(f, kAllied, 2, 0);
  EXPECT_EQ(LayerRows(f.game.PathCostMap), (Rows{"  5  4  3  2  1  0  1"}));
}

// The beach starts at 3, so column 1 would cost 4 from there but takes 3 from the city. The beach
// itself keeps 3, as coming from the city would cost 4.
TEST(TraceSupplyCosts, AlliedSourcesTownsCitiesAndBeaches) {
  MapFixture f(9, 1);
  f.Paint({"b...c...t"});
  f.Control(0, 0, 1).Control(4, 0, 1);  // the town stays AXIS
  Trace(f, kAllied, 8, 0);
  EXPECT_EQ(LayerRows(f.game.PathCostMap), (Rows{"  3  3  2  1  0  1  2  3  4"}));
}

// Column 20 is 4 hexes from the source in column 24. When that one turns Allied, the path goes to
// column 8 and costs 12; when both are lost, no path remains.
TEST(TraceSupplyCosts, AxisSourcesWhileAxisControlled) {
  MapFixture f(26, 5);
  f.AddUnit(kGerman, kInf, 20, 3, 3);
  Trace(f, kAxis, 20, 3);
  EXPECT_EQ(f.game.PathCostMap(24, 3), 0);
  EXPECT_EQ(f.game.PathCostMap(8, 3), 0);
  EXPECT_EQ(f.game.PathCostMap(20, 3), 4);
  EXPECT_EQ(f.game.PathCostMap(14, 3), 6);
  f.Control(24, 3, 1);
  Trace(f, kAxis, 20, 3);
  EXPECT_EQ(f.game.PathCostMap(20, 3), 12);
  f.Control(8, 3, 1);
  Trace(f, kAxis, 20, 3);
  EXPECT_EQ(f.game.PathCostMap(20, 3), 100);
  EXPECT_EQ(f.game.PathCostMap(8, 3), 100);
}

// A mountain costs 5 without a road and 1 with one, and a selected tank cannot cross it without a
// road. Evacuate costs 3 to enter in phase 2 and is closed in phase 3.
TEST(TraceSupplyCosts, RoadsThroughMountainsAndEvacuate) {
  struct Case {
    const char* name;
    const char* terrain;
    bool roads;
    int16_t phase;
    bool tankSelected;
    Rows expected;
  };
  const Case cases[] = {
      {"mountains", "tmmmm..", false, 2, false, {"  0  5 10 15 20 21 22"}},
      {"road through mountains", "tmmmm..", true, 2, false, {"  0  1  2  3  4  5  6"}},
      {"tank selected, no road", "tmmmm..", false, 2, true, {"  0100100100100100100"}},
      {"tank selected, road", "tmmmm..", true, 2, true, {"  0  1  2  3  4  5  6"}},
      {"Evacuate in Movement", "tE.....", false, 2, false, {"  0  3  4  5  6  7  8"}},
      {"Evacuate in Combat", "tE.....", false, 3, false, {"  0100100100100100100"}},
  };
  for (const Case& k : cases) {
    MapFixture f(7, 1);
    f.Paint({k.terrain});
    f.Control(0, 0, 1);
    // The direction to the next column alternates with even and odd columns, so four calls lay one
    // unbroken road from column 0 to column 4.
    if (k.roads)
      for (int c = 0; c < 4; ++c) f.Road(c, 0, c % 2 == 0 ? 4 : 2);
    f.game.Phase = k.phase;
    if (k.tankSelected) f.game.SelectedUnit = static_cast<int16_t>(f.AddUnit(kBritish, kTank, 6, 0, 3));
    Trace(f, kAllied, 6, 0);
    EXPECT_EQ(LayerRows(f.game.PathCostMap), k.expected) << k.name;
  }
}

// The zone of the German in column 3 stops the path after column 1. A British unit in column 2
// opens that hex at cost 2, but columns 3 and 4 stay closed and cut off column 5.
TEST(TraceSupplyCosts, EnemyZoneOnlyWithAFriendlyUnitOnTop) {
  MapFixture f(6, 1);
  f.Paint({"t....."});
  f.Control(0, 0, 1);
  f.AddUnit(kGerman, kInf, 3, 0, 3);  // zone (2), (3), (4)
  Trace(f, kAllied, 5, 0);
  EXPECT_EQ(LayerRows(f.game.PathCostMap), (Rows{"  0  1100100100100"}));
  f.AddUnit(kBritish, kInf, 2, 0, 3);
  Trace(f, kAllied, 5, 0);
  EXPECT_EQ(LayerRows(f.game.PathCostMap), (Rows{"  0  1  2100100100"}));
}

// The keys are held from the start, so the source is seeded with 0 but no pass spreads it.
TEST(TraceSupplyCosts, TheAbortKeysStopBeforeAPass) {
  MapFixture f(4, 1);
  f.Paint({"t..."});
  f.Control(0, 0, 1);
  Trace(f, kAllied, 3, 0, 12);
  EXPECT_EQ(LayerRows(f.game.PathCostMap), (Rows{"  0100100100"}));
}

// Every hex costs 1 here, so the two units stand at 19 and 20, on either side of the limit. Unit
// number 0 means no unit and must give false.
TEST(InAttackSupply, RangeNineteen) {
  MapFixture f(22, 1);
  f.Paint({"t"});
  f.Control(0, 0, 1);
  f.game.SideToMove = kAllied;
  const int near = f.AddUnit(kBritish, kInf, 19, 0, 3);
  const int far = f.AddUnit(kBritish, kInf, 20, 0, 3);
  ScriptedPlayer p;
  RefreshMaps(f.game, p, 0);
  // RefreshMaps rebuilds the control layer, so the town is set to Allied again before the tracing
  // relies on it.
  f.Control(0, 0, 1);
  EXPECT_TRUE(InAttackSupply(f.game, p, near));
  EXPECT_EQ(f.game.PathCostMap(19, 0), 19);
  EXPECT_FALSE(InAttackSupply(f.game, p, far));
  EXPECT_FALSE(InAttackSupply(f.game, p, 0));
}

// The report on a map big enough for the port table.
struct ReportCase {
  // A null text means that only the supply level and the number of messages are checked.
  const char* name;
  int previous, beaches, airports, units;
  bool ports;
  int expected;
  const char* text;
};

// The expected numbers fit half a point per beach, one per three full airports and a third of a
// point upkeep per unit. The worked example gives 5 + 28 + 1.5 + 0 - 3.33 = 31.17, so 31. The
// printed lines are rounded down one by one (1 and -4) and need not add up to the new level, which
// rounds halves to even: 0.5 gives 0 and 1.5 gives 2.
TEST(AlliedSupplyReport, ArithmeticAndLines) {
  const ReportCase cases[] = {
      {"worked example", 5, 3, 1, 10, true, 31,
       "Allied Supply Report|Previous Supplies: 5|Port supply: 28|Beach supply : 1|Air supply : 0"
       "|-Basic Supply:-4|New Supply Level: 31"},
      {"beaches pay the upkeep", 0, 2, 0, 3, false, 0,
       "Allied Supply Report|Previous Supplies: 0|Port supply: 0|Beach supply : 1|Air supply : 0"
       "|-Basic Supply:-1|New Supply Level: 0"},
      {"half down to even", 0, 1, 0, 0, false, 0, nullptr},
      {"half up to even", 1, 1, 0, 0, false, 2, nullptr},
      {"a negative half", 0, 1, 0, 3, false, 0, nullptr},
      {"airports by threes", 0, 0, 5, 0, false, 1, nullptr},
      {"stock below zero", 0, 0, 0, 10, false, -3,
       "Allied Supply Report|Previous Supplies: 0|Port supply: 0|Beach supply : 0|Air supply : 0"
       "|-Basic Supply:-4|New Supply Level:-3"},
  };
  for (const ReportCase& k : cases) {
    MapFixture f(25, 14);
    f.game.AlliedSupply = static_cast<int16_t>(k.previous);
    for (int i = 0; i < k.beaches; ++i) f.Terrain(i, 13, kBeach).Control(i, 13, 1);
    for (int i = 0; i < k.airports; ++i) f.Terrain(i, 12, kAirport).Control(i, 12, 1);
    f.Terrain(20, 13, kBeach).Terrain(21, 13, kAirport);  // AXIS: not counted
    // These two ports bring 18 and 10, the 28 of the worked example.
    if (k.ports) f.Control(8, 3, 1).Control(1, 3, 1);
    for (int i = 0; i < k.units; ++i) f.AddUnit(kBritish, kInf, 2 + i, 5, 3);
    f.AddUnit(kAmerican, kInf, 0, 5, 3);  // column 0: not counted
    f.AddUnit(kGerman, kInf, 3, 7, 3);
    ScriptedPlayer p;
    AlliedSupplyReport(f.game, p);
    EXPECT_EQ(f.game.AlliedSupply, k.expected) << k.name;
    ASSERT_EQ(p.messages.size(), 1u) << k.name;
    if (k.text) {
      EXPECT_EQ(p.messages[0], k.text) << k.name;
    }
  }
}

// With no units, beaches or airports the level is the plain sum of the port values, 63.
TEST(AlliedSupplyReport, EveryPortCountsWhenAllied) {
  MapFixture f(25, 14);
  for (const PortEntry& port : kPortTable) f.Control(port.column, port.row, 1);
  ScriptedPlayer p;
  AlliedSupplyReport(f.game, p);
  EXPECT_EQ(f.game.AlliedSupply, 18 + 10 + 4 + 4 + 4 + 2 + 7 + 4 + 10);
}

}  // namespace
}  // namespace ostrel
