// The whole map refresh, ending with the reach of the selected unit.
#include "rules/reach.h"

#include <climits>
#include <vector>

#include "rules/hex_grid.h"
#include "rules/hexside_cost_rule.h"
#include "rules/map_cells.h"
#include "rules/hex_control.h"
#include "rules/hexside_cost.h"
#include "rules/reinforcements.h"
#include "rules/stacks.h"
#include "rules/zones_of_control.h"

namespace ostrel {

namespace {

// Sentinel costs that lose every comparison.
constexpr int kBlocked = 100;
constexpr int kZocToZoc = 111;
constexpr int kEnemyHere = 200;
constexpr int kStackFull = 300;

int UnitsIn(const Game& game, int c, int r) { return game.StackMap(c, r) & 0xFF; }

// Cost for `unit` of stepping from h into n across hexside d.
int StepCost(const Game& game, const Layer& zoc, int unit, int hc, int hr, int d, int nc, int nr) {
  int c = HexsideCostRule(game, hc, hr, d, game.Units[unit].Nationality);
  if (game.TopUnitMap(nc, nr) != 0) {
    if (UnitsIn(game, nc, nr) > 2) c = kBlocked;
    else if (TopSide(game, nc, nr) != UnitSide(game, unit)) c = kBlocked;
  }
  if (zoc(hc, hr) != 0 && zoc(nc, nr) != 0) c = kBlocked;
  return c;
}

constexpr int16_t kNotWorkedOut = INT16_MIN;

// Repeated passes until nothing improves; false when the player aborted
// (the layer then holds what the passes so far gave). Step costs do not
// change during the passes, so each is worked out once, when first needed.
// A pass visits only the hexes whose points changed since they were last
// spread from (FreshHexes); the abort keys (with a player) are checked
// before each of them.
bool SweepReach(const Game& game, const Layer& zocMap, Layer& reachMap, Player* player, int unit) {
  const HexGrid grid(game);
  std::vector<int16_t> reach = grid.Read(reachMap);
  std::vector<int16_t> step(static_cast<size_t>(grid.Size()) * 6, kNotWorkedOut);
  std::vector<char> zoc(static_cast<size_t>(grid.Size()));
  for (int h = 0; h < grid.Size(); ++h) zoc[h] = zocMap(grid.Column(h), grid.Row(h)) != 0;
  FreshHexes fresh(grid.Size());
  bool finished = true;
  while (finished && fresh.BeginPass()) {
    for (int h = fresh.Next(); h >= 0; h = fresh.Next()) {
      if (reach[h] <= 0) continue;
      if (player && AbortKeysHeld(*player)) {
        finished = false;
        break;
      }
      for (int k = 0; k < 6; ++k) {
        const int n = grid.Next(h, k);
        if (n < 0) continue;
        int16_t& cost = step[static_cast<size_t>(h) * 6 + k];
        if (cost == kNotWorkedOut)
          cost = static_cast<int16_t>(StepCost(game, zocMap, unit, grid.Column(h), grid.Row(h),
                                               kDirections[k], grid.Column(n), grid.Row(n)));
        const int left = reach[h] - cost;
        if (left < 0) continue;
        if (zoc[n]) {
          reach[n] = 0;  // entering a zone ends the move; not a change to repeat for
        } else if (reach[n] < left) {
          reach[n] = static_cast<int16_t>(left);
          fresh.Mark(n);
        }
      }
    }
  }
  grid.Write(reach, reachMap);
  return finished;
}

// A unit that has not moved may always step into one neighbour it could
// not otherwise afford, and stop there.
void MinimumMove(const Game& game, const Layer& zoc, Layer& reach, int unit) {
  const UnitRecord& u = game.Units[unit];
  const bool german = u.Nationality == kGerman;
  if (u.Column * 256 + u.Row != u.StartHex) return;
  if (!(u.UnitType < kTank || german)) return;
  for (int d : kDirections) {
    int nc, nr;
    if (!NeighbourOnMap(game, d, u.Column, u.Row, nc, nr) || reach(nc, nr) != -1) continue;
    int c = HexsideCost(game, u.Column, u.Row, d, u.Nationality);
    if (UnitsIn(game, nc, nr) > 0) {
      if (UnitsIn(game, nc, nr) >= 3) c = kStackFull;
      else if (TopSide(game, nc, nr) != UnitSide(game, unit)) c = kEnemyHere;
    }
    if (!german && zoc(u.Column, u.Row) != 0 && zoc(nc, nr) != 0) c = kZocToZoc;
    if (c < kBlocked) reach(nc, nr) = 0;
  }
}

// The reach of `unit` into `reach` (sized to the map, -1 everywhere).
void ReachInto(const Game& game, const Layer& zoc, Layer& reach, Player* player, int unit) {
  if (unit < 1 || unit > kMaxUnits || !UnitPlaced(game, unit)) return;
  const UnitRecord& u = game.Units[unit];
  if (u.MovesLeft < 1) return;
  reach(u.Column, u.Row) = u.MovesLeft;
  if (!SweepReach(game, zoc, reach, player, unit)) return;
  MinimumMove(game, zoc, reach, unit);
}

}  // namespace

void RefreshMaps(Game& game, Player& player, int unit) {
  SizeToMap(game, game.ReachMap);
  game.ReachMap.Fill(-1);
  RebuildStacks(game);
  BuildZoc(game, game.SideToMove);
  RebuildControl(game, player);
  ListArrivals(game);
  ReachInto(game, game.ZocMap, game.ReachMap, &player, unit);
}

Layer ReachOf(const Game& game, int unit) {
  Layer reach(game.MapColumns, game.MapRows);
  reach.Fill(-1);
  ReachInto(game, ZocOf(game, game.SideToMove), reach, nullptr, unit);
  return reach;
}

}  // namespace ostrel
