// A beaten unit steps one hex away from the fighting, by a fixed order of
// preferences, or pays 2 CP when it has nowhere to go.
#include "rules/retreat.h"

#include <array>

#include "rules/map_cells.h"
#include "rules/hex_control.h"
#include "rules/hexside_cost.h"
#include "rules/stacks.h"
#include "rules/supply_paths.h"
#include "rules/zones_of_control.h"

namespace ostrel {

namespace {

// Only the top counter's side is looked at, so TopUnitMap has to be current.
bool EnemyOnTop(const Game& game, int c, int r, int side) {
  return game.TopUnitMap(c, r) != 0 && TopSide(game, c, r) != side;
}

bool EnemyNextTo(const Game& game, int c, int r, int side) {
  for (int d : kDirections) {
    int nc, nr;
    if (NeighbourOnMap(game, d, c, r, nc, nr) && EnemyOnTop(game, nc, nr, side)) return true;
  }
  return false;
}

// Score of retreating into (c, r): only 1 or more may be taken.
int Score(const Game& game, int c, int r, int side, int combatColumn, int combatRow) {
  const int terrain = game.TerrainMap(c, r);
  const bool inZone = game.ZocMap(c, r) == -1;
  const int own = side == kAllied ? kAlliedControl : kAxisControl;
  // The first test that fits decides. An own-controlled hex inside a zone scores 2 even with no
  // enemy beside it; outside the zone it would score 6, or 4 with an enemy adjacent. What remains
  // for 0 is a zone hex not under own control with an enemy next to it.
  int score;
  if (EnemyOnTop(game, c, r, side)) score = -1;
  else if (terrain == kEvacuate || terrain == kOcean) score = -2;
  else if (terrain == kVolcano) score = -3;
  else if (c == combatColumn && r == combatRow) score = -4;
  else if (game.ControlMap(c, r) == own && inZone) score = 2;
  else if (!EnemyNextTo(game, c, r, side)) score = 6;
  else if (!inZone) score = 4;
  else score = 0;
  // A full stack loses one point but keeps its rank: 6 becomes 5, still above 4, and 2 becomes 1,
  // which may still be taken.
  if ((game.StackMap(c, r) & 0xFF) >= 3 && score > 0) --score;
  return score;
}

}  // namespace

void RetreatOneHex(Game& game, Player& player, int unit, int combatColumn, int combatRow) {
  if (unit < 1 || unit > kMaxUnits || !UnitPlaced(game, unit)) return;
  UnitRecord& u = game.Units[unit];
  const int side = UnitSide(game, unit);
  // Scoring reads the zones, stacks and control, so all three are rebuilt first, with the zones
  // for the unit's own side, which need not be the side to move.
  BuildZoc(game, side);
  RebuildStacks(game);
  RebuildControl(game, player);

  std::array<int, 6> score{};  // off the map: 0
  for (int g = 0; g < 6; ++g) {
    int nc, nr;
    if (NeighbourOnMap(game, kDirections[g], u.Column, u.Row, nc, nr))
      score[g] = Score(game, nc, nr, side, combatColumn, combatRow);
  }
  TraceSupplyCosts(game, player, side, u.Column, u.Row);

  int best = -1, bestColumn = 0, bestRow = 0, bestPath = 0, bestCost = 0;
  for (int g = 0; g < 6; ++g) {
    if (score[g] < 1) continue;
    int nc, nr;
    // The result needs no check, since a score of 1 or more was given only to a neighbour on the
    // map.
    NeighbourOnMap(game, kDirections[g], u.Column, u.Row, nc, nr);
    const int path = game.PathCostMap(nc, nr);
    const int cost = HexsideCost(game, u.Column, u.Row, kDirections[g], 0);
    // The higher score wins, then the lower path cost, then the cheaper hexside. Both cost tests
    // are strict, so on a full tie the direction tried first stays chosen.
    const bool better = best < 0 || score[g] > score[best] ||
                        (score[g] == score[best] &&
                         (path < bestPath || (path == bestPath && cost < bestCost)));
    if (better) {
      best = g;
      bestColumn = nc;
      bestRow = nr;
      bestPath = path;
      bestCost = cost;
    }
  }
  if (best >= 0) {
    u.Column = static_cast<int16_t>(bestColumn);
    u.Row = static_cast<int16_t>(bestRow);
  } else {
    // With no hex to take, strength 3 drops to 1 and the unit stays put, while strength 2 drops to
    // 0 and it goes to (0, 0), off the map.
    u.Strength = static_cast<int16_t>(u.Strength - 2);
    if (u.Strength < 1) {
      u.Column = 0;
      u.Row = 0;
      u.Strength = 0;
      player.MessageBox("Extra loss eliminates " + UnitName(game, unit), game.ShortMessageSeconds);
    } else {
      player.MessageBox("No where to retreat " + UnitName(game, unit) + "|2 extra CP Lost",
                        game.ShortMessageSeconds);
    }
  }
  // The unit may have moved or been eliminated, so the stacks built before scoring no longer
  // match.
  RebuildStacks(game);
}

}  // namespace ostrel
