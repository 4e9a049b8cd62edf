// The hexside cost rule, inline for the map sweeps; HexsideCost is the
// same rule behind the public interface.
#pragma once

#include <cstdint>

#include "rules/map_cells.h"

namespace ostrel {

namespace hexside_rule {

// The Evacuate hex that closes to everyone from turn 4 on.
constexpr int kClosingEvacuateColumn = 9;
constexpr int kClosingEvacuateRow = 2;

inline bool SelectedIsTank(const Game& game) {
  const int s = game.SelectedUnit;
  return s > 0 && s <= kMaxUnits && game.Units[s].UnitType == kTank;
}

// Base cost of entering terrain at (c, r) with its modifiers.
inline int TerrainCost(const Game& game, int c, int r, int terrain, int mode) {
  switch (terrain) {
    case kTerrainPlain: case kClear: case kTown: case kAirport: case kBeach: case kCity:
      return 1;
    case kEvacuate:
      if (game.Turn > 3 && c == kClosingEvacuateColumn && r == kClosingEvacuateRow) return 700;
      return mode < 3 && game.Phase == kPhaseMovement ? 3 : 700;
    case kHill:
      return mode == kItalian ? 2 : 3;
    case kMountain:
      if (SelectedIsTank(game)) return 600;
      return mode == kItalian ? 3 : 5;
    default:
      return 400;  // Ocean, Mt.Etna, and any unknown terrain index
  }
}

}  // namespace hexside_rule

// The rule on the values it reads: the destination (nc, nr) with its
// terrain and whether units stand there, and the road and river bits of
// the hex crossed from.
inline int HexsideCostOf(const Game& game, int nc, int nr, int terrain, bool destinationEmpty,
                         int roadBits, int riverBits, int direction, int mode) {
  const bool road = (roadBits & direction) != 0;
  int cost;
  if (road && destinationEmpty) {
    cost = 1;
  } else {
    cost = hexside_rule::TerrainCost(game, nc, nr, terrain, mode);
    if (riverBits & direction) cost += 1;
    if (riverBits & (direction * 256)) cost = 800;
  }
  if (mode == 0 && road) cost = 1;
  return cost;
}

inline int16_t HexsideCostRule(const Game& game, int column, int row, int direction, int mode) {
  int nc = column, nr = row;
  if (!NeighbourOnMap(game, direction, column, row, nc, nr)) return 500;
  const int road = game.RoadMap(column, row);
  const bool empty = (road & direction) == 0 || (CellOr(game.StackMap, nc, nr, 0) & 0xFF) == 0;
  return static_cast<int16_t>(HexsideCostOf(game, nc, nr, game.TerrainMap(nc, nr), empty, road,
                                            game.RiverMap(column, row), direction, mode));
}

}  // namespace ostrel
