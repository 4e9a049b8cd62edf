// The whole map refresh, ending with the reach of the selected unit.
#include "rules/map_cells.h"
#include "rules/movement_costs.h"

namespace ostrel {

namespace {

// Sentinel costs that lose every comparison.
constexpr int kBlocked = 100;
constexpr int kZocToZoc = 111;
constexpr int kEnemyHere = 200;
constexpr int kStackFull = 300;

bool Zoc(const Game& game, int c, int r) { return game.ZocMap(c, r) != 0; }
int UnitsIn(const Game& game, int c, int r) { return game.StackMap(c, r) & 0xFF; }

// Cost for `unit` of stepping from h into n across hexside d.
int StepCost(const Game& game, int unit, int hc, int hr, int d, int nc, int nr) {
  int c = HexsideCost(game, hc, hr, d, game.Units[unit].Nationality);
  if (game.TopUnitMap(nc, nr) != 0) {
    if (UnitsIn(game, nc, nr) > 2) c = kBlocked;
    else if (TopSide(game, nc, nr) != UnitSide(game, unit)) c = kBlocked;
  }
  if (Zoc(game, hc, hr) && Zoc(game, nc, nr)) c = kBlocked;
  return c;
}

// Repeated passes until nothing improves; false when the player aborted.
bool SweepReach(Game& game, Player& player, int unit) {
  bool changed = true;
  while (changed) {
    changed = false;
    for (int r = 0; r < game.MapRows; ++r)
      for (int c = 0; c < game.MapColumns; ++c) {
        if (game.ReachMap(c, r) <= 0) continue;
        if (AbortKeysHeld(player)) return false;
        for (int d : kDirections) {
          int nc, nr;
          if (!NeighbourOnMap(game, d, c, r, nc, nr)) continue;
          const int left = game.ReachMap(c, r) - StepCost(game, unit, c, r, d, nc, nr);
          if (left < 0) continue;
          if (Zoc(game, nc, nr)) {
            game.ReachMap(nc, nr) = 0;  // entering a zone ends the move
          } else if (game.ReachMap(nc, nr) < left) {
            game.ReachMap(nc, nr) = static_cast<int16_t>(left);
            changed = true;
          }
        }
      }
  }
  return true;
}

// A unit that has not moved may always step into one neighbour it could
// not otherwise afford, and stop there.
void MinimumMove(Game& game, int unit) {
  const UnitRecord& u = game.Units[unit];
  const bool german = u.Nationality == kGerman;
  if (u.Column * 256 + u.Row != u.StartHex) return;
  if (!(u.UnitType < kTank || german)) return;
  for (int d : kDirections) {
    int nc, nr;
    if (!NeighbourOnMap(game, d, u.Column, u.Row, nc, nr) || game.ReachMap(nc, nr) != -1) continue;
    int c = HexsideCost(game, u.Column, u.Row, d, u.Nationality);
    if (UnitsIn(game, nc, nr) > 0) {
      if (UnitsIn(game, nc, nr) >= 3) c = kStackFull;
      else if (TopSide(game, nc, nr) != UnitSide(game, unit)) c = kEnemyHere;
    }
    if (!german && Zoc(game, u.Column, u.Row) && Zoc(game, nc, nr)) c = kZocToZoc;
    if (c < kBlocked) game.ReachMap(nc, nr) = 0;
  }
}

}  // namespace

void RefreshMaps(Game& game, Player& player, int unit) {
  SizeToMap(game, game.ReachMap);
  game.ReachMap.Fill(-1);
  RebuildStacks(game);
  BuildZoc(game, game.SideToMove);
  RebuildControl(game, player);
  if (unit < 1 || unit > kMaxUnits || !UnitPlaced(game, unit)) return;
  const UnitRecord& u = game.Units[unit];
  if (u.MovesLeft < 1) return;
  game.ReachMap(u.Column, u.Row) = u.MovesLeft;
  if (!SweepReach(game, player, unit)) return;
  MinimumMove(game, unit);
}

}  // namespace ostrel
