// The map builders keep their layers in flat arrays while they sweep; on
// varied random maps they must give exactly the layers of the plain sweeps.
#include <random>

#include <gtest/gtest.h>

#include "reference_sweeps.h"
#include "rules/reach.h"
#include "rules/supply_paths.h"
#include "rules/zones_of_control.h"
#include "support/map_fixture.h"
#include "support/scripted_player.h"

namespace ostrel {
namespace {

using test::MapFixture;
using test::ScriptedPlayer;

// The same seed has to give the same map, so that a failure can be repeated. The numbers are taken
// from the generator by remainder, since the standard distributions may differ between libraries.
// Maps run from 3 to 22 columns and 1 to 16 rows.
Game RandomMap(uint32_t seed) {
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
  const int cols = 3 + pick(20), rows = 1 + pick(16);
  MapFixture f(cols, rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      f.Terrain(c, r, static_cast<int16_t>(pick(11)));
      for (int d : kDirections) {
        if (pick(6) == 0) f.Road(c, r, d);
        if (pick(10) == 0) f.River(c, r, d);
        if (pick(30) == 0) f.Impassable(c, r, d);
      }
    }
  f.ResetControl();
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c)
      if (pick(4) == 0) f.Control(c, r, 1);
  const int units = pick(40);
  const char* divisions[] = {"", "1  ", " 45", "HG "};
  for (int i = 0; i < units; ++i) {
    // One pick after the other, in this order: the same maps on every compiler.
    const int16_t nat = static_cast<int16_t>(1 + pick(5));
    const int16_t type = static_cast<int16_t>(1 + pick(6));
    const int c = pick(cols), r = pick(rows), strength = pick(8);
    const char* division = divisions[pick(4)];
    const int u = f.AddUnit(nat, type, c, r, strength, pick(12), division);
    // Turns off the minimum move, except for a unit at (0, 0), whose packed hex is also 0.
    if (pick(5) == 0) f.game.Units[u].StartHex = 0;  // has moved
  }
  f.game.Phase = static_cast<int16_t>(1 + pick(4));
  f.game.Turn = static_cast<int16_t>(1 + pick(6));
  f.game.SideToMove = static_cast<int16_t>(pick(2));
  // Checking units first also keeps pick(units) from dividing by zero.
  if (units > 0 && pick(2) == 0) f.game.SelectedUnit = static_cast<int16_t>(1 + pick(units));
  return f.game;
}

// EXPECT does not stop the test, so one bad seed reports each layer that differs.
void ExpectSameLayers(const Game& a, const Game& b, uint32_t seed) {
  EXPECT_EQ(a.ReachMap, b.ReachMap) << "seed " << seed;
  EXPECT_EQ(a.ZocMap, b.ZocMap) << "seed " << seed;
  EXPECT_EQ(a.InfluenceMap, b.InfluenceMap) << "seed " << seed;
  EXPECT_EQ(a.ControlMap, b.ControlMap) << "seed " << seed;
  EXPECT_EQ(a.StackMap, b.StackMap) << "seed " << seed;
  EXPECT_EQ(a.TopUnitMap, b.TopUnitMap) << "seed " << seed;
  EXPECT_EQ(a.PathCostMap, b.PathCostMap) << "seed " << seed;
}

TEST(SweepEquivalence, RefreshAndTracingGiveThePlainSweepsLayers) {
  for (uint32_t seed = 1; seed <= 400; ++seed) {
    Game game = RandomMap(seed);
    // Copied before any refresh, so both versions start from the same control, which the rebuild
    // reads as well as writes.
    Game plain = game;
    ScriptedPlayer p;
    // Without a selection unit 1 is used; on a map without units, 0 skips the reach sweep.
    const int unit = game.SelectedUnit != 0 ? game.SelectedUnit : (game.UnitCount > 0 ? 1 : 0);
    RefreshMaps(game, p, unit);
    test::reference::PlainRefreshMaps(plain, p, unit);
    for (int side : {kAllied, kAxis}) {
      // The refresh built the zones for the side to move, so they are rebuilt for the side being
      // traced.
      BuildZoc(game, side);
      BuildZoc(plain, side);
      // Spreads the traced hex over the map: seed 25 on 10 by 7 hexes gives (5, 4).
      const int c = static_cast<int>(seed % game.MapColumns), r = static_cast<int>(seed % game.MapRows);
      TraceSupplyCosts(game, p, side, c, r);
      test::reference::PlainTraceSupplyCosts(plain, p, side, c, r);
      ExpectSameLayers(game, plain, seed);
    }
    // Refreshing again from the new control.
    RefreshMaps(game, p, unit);
    // This second round starts from the control that the first one settled, so it covers a state
    // the random setup does not produce directly.
    test::reference::PlainRefreshMaps(plain, p, unit);
    ExpectSameLayers(game, plain, seed);
  }
}

}  // namespace
}  // namespace ostrel
