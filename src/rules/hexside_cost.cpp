// The cost of crossing one hexside, by terrain, road, river, mover, phase
// and turn.
#include "rules/map_cells.h"
#include "rules/movement_costs.h"

namespace ostrel {

namespace {

// The Evacuate hex that closes to everyone from turn 4 on.
constexpr int kClosingEvacuateColumn = 9;
constexpr int kClosingEvacuateRow = 2;

bool SelectedIsTank(const Game& game) {
  const int s = game.SelectedUnit;
  return s > 0 && s <= kMaxUnits && game.Units[s].UnitType == kTank;
}

// Base cost of entering terrain at (c, r) with its modifiers.
int TerrainCost(const Game& game, int c, int r, int mode) {
  switch (game.TerrainMap(c, r)) {
    case kTerrainPlain: case kClear: case kTown: case kAirport: case kBeach: case kCity:
      return 1;
    case kEvacuate:
      if (game.Turn > 3 && c == kClosingEvacuateColumn && r == kClosingEvacuateRow) return 700;
      return mode < 3 && game.Phase == 2 ? 3 : 700;
    case kHill:
      return mode == kItalian ? 2 : 3;
    case kMountain:
      if (SelectedIsTank(game)) return 600;
      return mode == kItalian ? 3 : 5;
    case kOcean: case kVolcano:
      return 400;
    default:
      return 400;  // an unknown terrain index is never entered
  }
}

}  // namespace

int16_t HexsideCost(const Game& game, int column, int row, int direction, int mode) {
  int nc = column, nr = row;
  if (!NeighbourOnMap(game, direction, column, row, nc, nr)) return 500;
  const bool road = (game.RoadMap(column, row) & direction) != 0;
  int cost;
  if (road && (CellOr(game.StackMap, nc, nr, 0) & 0xFF) == 0) {
    cost = 1;
  } else {
    cost = TerrainCost(game, nc, nr, mode);
    const int river = game.RiverMap(column, row);
    if (river & direction) cost += 1;
    if (river & (direction * 256)) cost = 800;
  }
  if (mode == 0 && road) cost = 1;
  return static_cast<int16_t>(cost);
}

}  // namespace ostrel
