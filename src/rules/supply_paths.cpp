// Supply path costs from the side's supply sources to every hex.
#include "rules/supply_paths.h"

#include <vector>

#include "rules/hex_grid.h"
#include "rules/hexside_cost_rule.h"
#include "rules/map_cells.h"
#include "rules/supply_sources.h"

namespace ostrel {

namespace {

constexpr int16_t kNoPath = 100;
constexpr int16_t kBeachStart = 3;

void PlaceSources(Game& game, int side) {
  game.PathCostMap.Fill(kNoPath);
  if (side == kAllied) {
    for (int r = 0; r < game.MapRows; ++r)
      for (int c = 0; c < game.MapColumns; ++c) {
        if (game.ControlMap(c, r) != kAlliedControl) continue;
        const int t = game.TerrainMap(c, r);
        if (t == kTown || t == kCity) game.PathCostMap(c, r) = 0;
        else if (t == kBeach) game.PathCostMap(c, r) = kBeachStart;
      }
    return;
  }
  for (const HexRef& s : kAxisSupplySources)
    if (OnMapHex(game, s.column, s.row) && game.ControlMap(s.column, s.row) == kAxisControl)
      game.PathCostMap(s.column, s.row) = 0;
}

// Tracing costs do not change during the passes, so the cost of each
// hexside is worked out once, when its hex first has a path, from flat
// copies of the map layers; `closed` marks enemy zones a path may not
// enter.
class TraceCosts {
 public:
  TraceCosts(const Game& game, const HexGrid& grid, int side)
      : game_(game), grid_(grid), terrain_(grid.Read(game.TerrainMap)),
        road_(grid.Read(game.RoadMap)), river_(grid.Read(game.RiverMap)),
        step_(static_cast<size_t>(grid.Size()) * 6, kNotWorkedOut),
        closed_(static_cast<size_t>(grid.Size()), 0) {
    for (int h = 0; h < grid.Size(); ++h) {
      const int c = grid.Column(h), r = grid.Row(h);
      closed_[h] = CellOr(game.ZocMap, c, r, 0) == -1 && TopSide(game, c, r) != side;
    }
  }
  bool Closed(int h) const { return closed_[h] != 0; }
  // Cost of crossing hexside k of hex h into its neighbour n on the map.
  int Step(int h, int k, int n) {
    int16_t& cost = step_[static_cast<size_t>(h) * 6 + k];
    if (cost == kNotWorkedOut)
      cost = static_cast<int16_t>(HexsideCostOf(game_, grid_.Column(n), grid_.Row(n), terrain_[n], true,
                                                road_[h], river_[h], kDirections[k], 0));
    return cost;
  }

 private:
  static constexpr int16_t kNotWorkedOut = -1;
  const Game& game_;
  const HexGrid& grid_;
  std::vector<int16_t> terrain_, road_, river_, step_;
  std::vector<char> closed_;
};

// One pass, in place, over the hexes whose cost fell since they were last
// spread from; true when some cost fell.
bool TracePass(const HexGrid& grid, TraceCosts& t, std::vector<int16_t>& cost, FreshHexes& fresh) {
  bool changed = false;
  if (!fresh.BeginPass()) return false;
  for (int h = fresh.Next(); h >= 0; h = fresh.Next()) {
    const int here = cost[h];
    if (here >= kNoPath) continue;
    for (int k = 0; k < 6; ++k) {
      const int n = grid.Next(h, k);
      if (n < 0) continue;
      const int c = t.Closed(n) ? kNoPath : here + t.Step(h, k, n);
      if (cost[n] > c) {
        cost[n] = static_cast<int16_t>(c);
        fresh.Mark(n);
        changed = true;
      }
    }
  }
  return changed;
}

}  // namespace

void TraceSupplyCosts(Game& game, Player& player, int side, int column, int row) {
  SizeToMap(game, game.PathCostMap);
  PlaceSources(game, side);
  if (OnMapHex(game, column, row)) game.PathCostMap(column, row) = kNoPath;
  const HexGrid grid(game);
  TraceCosts costs(game, grid, side);
  std::vector<int16_t> cost = grid.Read(game.PathCostMap);
  FreshHexes fresh(grid.Size());
  while (!AbortKeysHeld(player) && TracePass(grid, costs, cost, fresh)) {
  }
  grid.Write(cost, game.PathCostMap);
}

bool InAttackSupply(Game& game, Player& player, int unit) {
  if (unit < 1 || unit > kMaxUnits || !UnitPlaced(game, unit)) return false;
  const UnitRecord& u = game.Units[unit];
  TraceSupplyCosts(game, player, game.SideToMove, u.Column, u.Row);
  return game.PathCostMap(u.Column, u.Row) <= kSupplyRange;
}

}  // namespace ostrel
