// Supply path costs from the side's supply sources to every hex.
#include <vector>

#include "rules/map_cells.h"
#include "rules/movement_costs.h"
#include "rules/supply.h"

namespace ostrel {

namespace {

constexpr int16_t kNoPath = 100;
constexpr int16_t kBeachStart = 3;

void PlaceSources(Game& game, int side) {
  game.PathCostMap.Fill(kNoPath);
  if (side == kAllied) {
    for (int r = 0; r < game.MapRows; ++r)
      for (int c = 0; c < game.MapColumns; ++c) {
        if (game.ControlMap(c, r) != 1) continue;
        const int t = game.TerrainMap(c, r);
        if (t == kTown || t == kCity) game.PathCostMap(c, r) = 0;
        else if (t == kBeach) game.PathCostMap(c, r) = kBeachStart;
      }
    return;
  }
  for (const HexRef& s : kAxisSupplySources)
    if (OnMapHex(game, s.column, s.row) && game.ControlMap(s.column, s.row) == -1)
      game.PathCostMap(s.column, s.row) = 0;
}

// Tracing costs do not change during the passes, so they are worked out
// once: step[(r * columns + c) * 6 + k] for direction kDirections[k], and
// whether a hex is an enemy zone the path may not enter.
struct TraceCosts {
  std::vector<int16_t> step;
  std::vector<char> closed;
};

TraceCosts WorkOutCosts(const Game& game, int side) {
  const int cols = game.MapColumns, rows = game.MapRows;
  TraceCosts t;
  t.step.assign(static_cast<size_t>(cols) * rows * 6, 0);
  t.closed.assign(static_cast<size_t>(cols) * rows, 0);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      const size_t h = static_cast<size_t>(r) * cols + c;
      for (int k = 0; k < 6; ++k) t.step[h * 6 + k] = HexsideCost(game, c, r, kDirections[k], 0);
      t.closed[h] = CellOr(game.ZocMap, c, r, 0) == -1 && TopSide(game, c, r) != side;
    }
  return t;
}

bool TracePass(Game& game, const TraceCosts& t) {
  bool changed = false;
  const int cols = game.MapColumns;
  for (int r = 0; r < game.MapRows; ++r)
    for (int c = 0; c < cols; ++c) {
      const int here = game.PathCostMap(c, r);
      if (here >= kNoPath) continue;
      const size_t h = static_cast<size_t>(r) * cols + c;
      for (int k = 0; k < 6; ++k) {
        int nc, nr;
        if (!NeighbourOnMap(game, kDirections[k], c, r, nc, nr)) continue;
        int cost = here + t.step[h * 6 + k];
        if (t.closed[static_cast<size_t>(nr) * cols + nc]) cost = kNoPath;
        int16_t& n = game.PathCostMap(nc, nr);
        if (n > cost) {
          n = static_cast<int16_t>(cost);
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
  const TraceCosts costs = WorkOutCosts(game, side);
  for (;;) {
    if (AbortKeysHeld(player)) return;
    if (!TracePass(game, costs)) return;
  }
}

bool InAttackSupply(Game& game, Player& player, int unit) {
  if (unit < 1 || unit > kMaxUnits || !UnitPlaced(game, unit)) return false;
  const UnitRecord& u = game.Units[unit];
  TraceSupplyCosts(game, player, game.SideToMove, u.Column, u.Row);
  return game.PathCostMap(u.Column, u.Row) <= kSupplyRange;
}

}  // namespace ostrel
