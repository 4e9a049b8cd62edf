// The map sweeps of the rules engine: RefreshMaps with a unit selected and
// TraceSupplyCosts, on the bundled scenario at the start of a game (when
// the build has placed it in OSTREL_GAME_DIR/ostrel; else on a synthetic
// island of its size, 40 x 27 hexes, with 60 units) and on a 100 x 100 map
// full of units. Counters report
// the sweep passes; an ordered (bucket) search of the supply costs is
// measured beside the sweep and checked to give the very same layer.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <deque>
#include <filesystem>
#include <string>
#include <random>
#include <vector>

#include "ai/quiet_player.h"
#include "scenario/scenario_crt.h"
#include "scenario/scenario_map.h"
#include "scenario/scenario_units.h"
#include "state/game.h"
#include "state/player.h"
#include "base/hex_steps.h"
#include "rules/hex_grid.h"
#include "rules/hexside_cost_rule.h"
#include "rules/hex_control.h"
#include "rules/reach.h"
#include "rules/supply_paths.h"
#include "support/kit_fixture.h"
#include "support/map_fixture.h"
#include "support/scripted_player.h"

namespace ostrel {
namespace {

// Counts the abort-key checks: one per pass for control and supply, one
// per spreading hex for the reach.
class CountingPlayer : public QuietPlayer {
 public:
  long checks = 0;
  int ShiftState() override {
    ++checks;
    return 0;
  }
};

// An island: sea round the edge, clear land with hills, mountains, a
// volcano, towns, a city, airports and beaches on the coast, two road
// networks and rivers; AXIS units spread inland, ALLIED units ashore in
// the south-east, as at the start of a game.
Game BuildIsland(int columns, int rows, int axisUnits, int alliedUnits, uint32_t seed) {
  test::MapFixture f(columns, rows, kOcean);
  std::mt19937 rng(seed);
  auto chance = [&](int percent) { return static_cast<int>(rng() % 100) < percent; };
  for (int r = 1; r < rows - 1; ++r)
    for (int c = 1; c < columns - 1; ++c) {
      int16_t t = kClear;
      if (chance(18)) t = kHill;
      else if (chance(10)) t = kMountain;
      else if (chance(4)) t = kTown;
      f.Terrain(c, r, t);
    }
  f.Terrain(columns / 2, rows / 2, kVolcano).Terrain(columns / 2 + 1, rows / 2, kMountain);
  f.Terrain(8 % columns, 3 % rows, kCity).Terrain(std::min(24, columns - 2), 3 % rows, kTown);
  f.Terrain(9 % columns, 2 % rows, kEvacuate);
  for (int c = 1; c < columns - 1; ++c) {
    f.Terrain(c, rows - 2, chance(50) ? kBeach : kClear);
    if (c % 7 == 0) f.Terrain(c, rows / 3, kAirport);
  }
  // Roads: one along a middle row, one winding up from the south coast.
  for (int c = 1; c < columns - 2; ++c) f.Road(c, rows / 2 + 2, c % 2 == 0 ? 4 : 2);
  for (int r = rows - 2; r > 1; --r) f.Road(columns / 3 + (r % 2), r, 1);
  for (int r = 2; r < rows - 2; r += 3) f.River(columns / 4, r, 4);
  f.ResetControl();
  for (int i = 0; i < axisUnits; ++i) {
    const int c = 2 + static_cast<int>(rng() % (columns - 4));
    const int r = 2 + static_cast<int>(rng() % (rows - 5));
    f.AddUnit(i % 3 == 0 ? kItalian : kGerman, i % 4 == 0 ? kTank : kInf, c, r,
              3 + static_cast<int>(rng() % 6), 6, i % 2 ? "15P" : "HG ");
  }
  for (int i = 0; i < alliedUnits; ++i) {
    const int c = columns / 2 + static_cast<int>(rng() % (columns / 2 - 2));
    const int r = rows - 3 + static_cast<int>(rng() % 2);
    f.AddUnit(i % 2 ? kBritish : kAmerican, i % 5 == 0 ? kTank : kInf, c, r,
              2 + static_cast<int>(rng() % 5), 6, i % 3 ? " 1 " : "51 ");
  }
  for (int c = 1; c < columns; ++c)
    if (f.game.TerrainMap(c, rows - 2) == kBeach && c > columns / 2) f.Control(c, rows - 2, 1);
  return f.game;
}

// The bundled scenario at the start of a game, when the build has placed it.
bool LoadBundled(Game& game) {
  const std::string base = std::string(OSTREL_GAME_DIR) + "/ostrel/ostrel";
  if (!std::filesystem::exists(base + ".bin")) return false;
  test::TestKit tk;
  test::ScriptedPlayer player;
  FillStartupNames(game);
  game.ScenarioBase = base;
  ScreenState screen;
  std::string error;
  if (!LoadCrtFile(game, player, &error) || !LoadMap(game, screen, tk.kit, player, &error) ||
      !LoadUnitList(game, tk.kit, &error)) {
    std::fprintf(stderr, "bundled scenario not loaded (%s)\n", error.c_str());
    return false;
  }
  for (int c = 0; c < game.MapColumns; ++c)
    for (int r = 0; r < game.MapRows; ++r)
      game.ControlMap(c, r) = game.TerrainMap(c, r) == kOcean ? 0 : -1;
  for (int n = 1; n <= game.UnitCount; ++n) game.Units[n].MovesLeft = int16_t(game.Units[n].Allowance());
  game.Phase = 2;
  game.Turn = 1;
  return true;
}

// The bundled scenario, or a stand-in of its size: 40 x 27 hexes (the
// 1600 x 1200 map picture), some 60 units.
Game Island() {
  Game game;
  if (LoadBundled(game)) return game;
  return BuildIsland(40, 27, 36, 24, 1943);
}
Game BigMap() { return BuildIsland(100, 100, 60, 40, 7); }

// A unit near the middle of the map for the reach.
int MiddleUnit(const Game& g) {
  int best = 1, bestDist = 1 << 30;
  for (int i = 1; i <= g.UnitCount; ++i) {
    const int dc = g.Units[i].Column - g.MapColumns / 2, dr = g.Units[i].Row - g.MapRows / 2;
    if (g.Units[i].Nationality == kGerman && dc * dc + dr * dr < bestDist) {
      best = i;
      bestDist = dc * dc + dr * dr;
    }
  }
  return best;
}

// The ordered search: the tracing costs are small integers, so a bucket
// queue by cost settles every hex once, in cost order, and gives the same
// least costs as the repeated sweeps (every hexside costs at least 1, so
// the sweeps' fixed point is unique). Same flat arrays as the sweep.
void OrderedSupplyCosts(Game& game, int side, int column, int row) {
  const HexGrid grid(game);
  Layer& layer = game.PathCostMap;
  layer.Resize(game.MapColumns, game.MapRows);
  layer.Fill(100);
  if (side == kAllied) {
    for (int r = 0; r < game.MapRows; ++r)
      for (int c = 0; c < game.MapColumns; ++c) {
        if (game.ControlMap(c, r) != 1) continue;
        const int t = game.TerrainMap(c, r);
        if (t == kTown || t == kCity) layer(c, r) = 0;
        else if (t == kBeach) layer(c, r) = 3;
      }
  } else {
    for (auto [c, r] : {std::pair{24, 3}, std::pair{8, 3}})
      if (layer.Inside(c, r) && game.ControlMap(c, r) == -1) layer(c, r) = 0;
  }
  if (layer.Inside(column, row)) layer(column, row) = 100;
  std::vector<int16_t> cost = grid.Read(layer);
  const std::vector<int16_t> terrain = grid.Read(game.TerrainMap), road = grid.Read(game.RoadMap),
                             river = grid.Read(game.RiverMap);
  std::vector<char> closed(static_cast<size_t>(grid.Size()));
  for (int h = 0; h < grid.Size(); ++h)
    closed[h] = game.ZocMap(grid.Column(h), grid.Row(h)) == -1 &&
                UnitSide(game, game.TopUnitMap(grid.Column(h), grid.Row(h))) != side;
  std::vector<std::vector<int>> bucket(100);
  for (int h = 0; h < grid.Size(); ++h)
    if (cost[h] < 100) bucket[cost[h]].push_back(h);
  for (int b = 0; b < 100; ++b)
    for (size_t i = 0; i < bucket[b].size(); ++i) {
      const int h = bucket[b][i];
      if (cost[h] != b) continue;
      for (int k = 0; k < 6; ++k) {
        const int n = grid.Next(h, k);
        if (n < 0 || closed[n]) continue;
        const int v = b + HexsideCostOf(game, grid.Column(n), grid.Row(n), terrain[n], true, road[h],
                                        river[h], kDirections[k], 0);
        if (v < cost[n]) {
          cost[n] = static_cast<int16_t>(v);
          bucket[v].push_back(n);
        }
      }
    }
  grid.Write(cost, layer);
}

void Prepare(Game& g, int side) {
  CountingPlayer p;
  g.SideToMove = static_cast<int16_t>(side);
  RefreshMaps(g, p, 0);
}

void BM_RefreshMaps(benchmark::State& state, Game (*make)()) {
  Game g = make();
  const int u = MiddleUnit(g);
  g.SideToMove = kAxis;
  static bool told = false;
  if (!told) {
    std::fprintf(stderr, "map %d x %d, %d units\n", g.MapColumns, g.MapRows, g.UnitCount);
    told = true;
  }
  g.SelectedUnit = static_cast<int16_t>(u);
  CountingPlayer p;
  long checks = 0;
  for (auto _ : state) {
    p.checks = 0;
    RefreshMaps(g, p, u);
    checks = p.checks;
    benchmark::DoNotOptimize(g.ReachMap(0, 0));
  }
  state.counters["abort_checks"] = static_cast<double>(checks);
  state.counters["hexes"] = g.MapColumns * g.MapRows;
}

void BM_RebuildControl(benchmark::State& state, Game (*make)()) {
  Game g = make();
  CountingPlayer p;
  for (auto _ : state) {
    p.checks = 0;
    RebuildControl(g, p);
    benchmark::DoNotOptimize(g.ControlMap(0, 0));
  }
  state.counters["passes"] = static_cast<double>(p.checks);
}

// First ALLIED unit on the map.
int AlliedUnit(const Game& g) {
  for (int i = 1; i <= g.UnitCount; ++i)
    if (UnitSide(g, i) == kAllied) return i;
  return 1;
}

void BM_TraceSupply(benchmark::State& state, Game (*make)(), int side) {
  Game g = make();
  Prepare(g, side);
  const int u = side == kAllied ? AlliedUnit(g) : MiddleUnit(g);
  CountingPlayer p;
  for (auto _ : state) {
    p.checks = 0;
    TraceSupplyCosts(g, p, side, g.Units[u].Column, g.Units[u].Row);
    benchmark::DoNotOptimize(g.PathCostMap(0, 0));
  }
  state.counters["passes"] = static_cast<double>(p.checks);
}

void BM_OrderedSupply(benchmark::State& state, Game (*make)(), int side) {
  Game g = make();
  Prepare(g, side);
  const int u = side == kAllied ? AlliedUnit(g) : MiddleUnit(g);
  CountingPlayer p;
  TraceSupplyCosts(g, p, side, g.Units[u].Column, g.Units[u].Row);
  const Layer sweep = g.PathCostMap;
  OrderedSupplyCosts(g, side, g.Units[u].Column, g.Units[u].Row);
  if (!(sweep == g.PathCostMap)) {
    std::fprintf(stderr, "ordered search differs from the sweep\n");
    std::abort();
  }
  for (auto _ : state) {
    OrderedSupplyCosts(g, side, g.Units[u].Column, g.Units[u].Row);
    benchmark::DoNotOptimize(g.PathCostMap(0, 0));
  }
}

BENCHMARK_CAPTURE(BM_RefreshMaps, island, Island)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RebuildControl, island, Island)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TraceSupply, island_axis, Island, kAxis)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TraceSupply, island_allied, Island, kAllied)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OrderedSupply, island_axis, Island, kAxis)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OrderedSupply, island_allied, Island, kAllied)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RefreshMaps, map100, BigMap)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RebuildControl, map100, BigMap)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TraceSupply, map100_axis, BigMap, kAxis)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_TraceSupply, map100_allied, BigMap, kAllied)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OrderedSupply, map100_axis, BigMap, kAxis)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_OrderedSupply, map100_allied, BigMap, kAllied)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace ostrel

BENCHMARK_MAIN();
