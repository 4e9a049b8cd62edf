// The plain sweeps, written as directly as the rules read, kept for tests:
// the map builders of the game must give exactly these layers.
#pragma once

#include <vector>

#include "state/game.h"
#include "state/player.h"
#include "rules/map_cells.h"
#include "rules/hexside_cost.h"
#include "rules/stacks.h"
#include "rules/zones_of_control.h"
#include "rules/supply_sources.h"

namespace ostrel::test::reference {

// ---- hex_control
// map; the side ahead in a hex controls it.


namespace hex_control_detail {

// While spreading, a cell holds ALLIED influence in its low byte and AXIS
// influence in its high byte.
int AlliedPart(int v) { return v & 0xFF; }
// Inverse of Pack: allied 3 and axis 4 pack to 4 * 256 + 3 = 1027, from which AlliedPart gives 3
// and AxisPart 4. Both parts must stay between 0 and 127 for the packed value to fit an int16_t
// without a sign.
int AxisPart(int v) { return v >> 8; }
int16_t Pack(int allied, int axis) { return static_cast<int16_t>(axis * 256 + allied); }

// Sources are assigned, not added up. A German unit writes axis 5 over an Italian 4, while an
// Italian fills just an empty cell, so the order of those two does not matter. The first Allied
// unit in a hex gives 4 and a further one lifts it to 5.
void PlaceUnitSources(Game& game) {
  for (int i = 1; i <= game.UnitCount && i <= kMaxUnits; ++i) {
    if (!UnitPlaced(game, i)) continue;
    const UnitRecord& u = game.Units[i];
    int16_t& cell = game.InfluenceMap(u.Column, u.Row);
    if (u.Nationality == kGerman) cell = 5 * 256;
    else if (u.Nationality == kItalian) { if (cell == 0) cell = 4 * 256; }
    else if (UnitSide(game, i) == kAllied) cell = cell > 0 ? 5 : 4;
  }
}

void PlacePlaceSources(Game& game) {
  for (int r = 0; r < game.MapRows; ++r)
    for (int c = 0; c < game.MapColumns; ++c) {
      // The low byte is the unit count. Occupied hexes are passed over so that the unit source
      // written before is not replaced by a weaker terrain source.
      if ((game.StackMap(c, r) & 0xFF) != 0) continue;
      // The multiplier chooses the byte: an Allied town becomes 3, a town with any control value
      // but 1 becomes 3 * 256 = 768.
      const int m = game.ControlMap(c, r) == 1 ? 1 : 256;
      switch (game.TerrainMap(c, r)) {
        case kTown: case kAirport: game.InfluenceMap(c, r) = static_cast<int16_t>(3 * m); break;
        case kBeach: game.InfluenceMap(c, r) = static_cast<int16_t>(2 * m); break;
        case kCity: game.InfluenceMap(c, r) = static_cast<int16_t>(4 * m); break;
        default: break;
      }
    }
}

// One pass over the map; true when some cell changed.
bool SpreadPass(Game& game) {
  // Works in place, so a value raised early in the pass can travel on within the same pass. Values
  // only rise and never pass the strongest source, which is why the repeated passes come to an
  // end.
  bool changed = false;
  for (int r = 0; r < game.MapRows; ++r)
    for (int c = 0; c < game.MapColumns; ++c) {
      const int v = game.InfluenceMap(c, r);
      const int a = AlliedPart(v), x = AxisPart(v);
      if (a <= 0 && x <= 0) continue;
      for (int d : kDirections) {
        int nc, nr;
        if (!NeighbourOnMap(game, d, c, r, nc, nr)) continue;
        int16_t& n = game.InfluenceMap(nc, nr);
        const int top = TopSide(game, nc, nr);
        // Influence drops by one per hex and does not enter a hex topped by the other side. A
        // town's 3 gives 2, then 1, and stops there because 0 is not greater than an empty cell.
        if (a - 1 > AlliedPart(n) && top != kAxis) {
          n = Pack(a - 1, AxisPart(n));
          changed = true;
        }
        // Reads n again after the Allied step may have rewritten it, so packing the new axis part
        // keeps the raised Allied part.
        if (x - 1 > AxisPart(n) && top != kAllied) {
          n = Pack(AlliedPart(n), x - 1);
          changed = true;
        }
      }
    }
  return changed;
}

// Turns the packed bytes into one signed number: allied 3 against axis 2 gives 3, allied 1 against
// axis 4 gives -4. A tie above zero keeps its value only under an Allied stack and is 0 otherwise;
// a hex that nothing reached takes its previous control value.
void SettleControl(Game& game) {
  for (int r = 0; r < game.MapRows; ++r)
    for (int c = 0; c < game.MapColumns; ++c) {
      int16_t& cell = game.InfluenceMap(c, r);
      const int a = AlliedPart(cell), x = AxisPart(cell);
      const bool ocean = game.TerrainMap(c, r) == kOcean;
      if (ocean) cell = 0;
      else if (x < a) cell = static_cast<int16_t>(a);
      else if (x > a) cell = static_cast<int16_t>(-x);
      else if (a == 0) cell = game.ControlMap(c, r);
      else cell = static_cast<int16_t>(TopSide(game, c, r) == kAllied ? a : 0);
      // Allied control needs a settled value of at least 2; 1, 0 and negatives give -1. Ocean
      // hexes keep the control they had.
      if (!ocean) game.ControlMap(c, r) = cell > 1 ? 1 : -1;
    }
}

}  // namespace hex_control_detail
using namespace hex_control_detail;

inline void PlainRebuildControl(Game& game, Player& player) {
  SizeToMap(game, game.InfluenceMap);
  RebuildStacks(game);
  // ControlMap is input as well as output: the place sources and SettleControl read the earlier
  // control. It is therefore sized only when its dimensions differ from the map's.
  if (game.ControlMap.Columns() != game.MapColumns || game.ControlMap.Rows() != game.MapRows)
    SizeToMap(game, game.ControlMap);
  PlaceUnitSources(game);
  PlacePlaceSources(game);
  for (;;) {
    // An abort leaves InfluenceMap in its packed form and ControlMap as it was, because
    // SettleControl is skipped.
    if (AbortKeysHeld(player)) return;
    if (!SpreadPass(game)) break;
  }
  SettleControl(game);
}


// ---- reach


namespace reach_detail {

// Sentinel costs that lose every comparison.
constexpr int kBlocked = 100;
// MinimumMove tests only for costs below kBlocked, so these larger values refuse a step just as
// kBlocked does.
constexpr int kZocToZoc = 111;
constexpr int kEnemyHere = 200;
constexpr int kStackFull = 300;

bool Zoc(const Game& game, int c, int r) { return game.ZocMap(c, r) != 0; }
int UnitsIn(const Game& game, int c, int r) { return game.StackMap(c, r) & 0xFF; }

// Cost for `unit` of stepping from h into n across hexside d.
int StepCost(const Game& game, int unit, int hc, int hr, int d, int nc, int nr) {
  // A blocked step costs 100, so a unit with 5 moves would have -95 left and SweepReach skips it.
  // Three units block even passing through, and a step between two zone hexes is blocked whatever
  // the terrain costs.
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
  // ReachMap holds the moves left on arrival, with -1 for unreached. A hex keeps the best
  // remainder found, so a route leaving 3 replaces one leaving 2, and the passes go on until no
  // hex improves.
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
            // No need to set changed here: a hex at 0 is skipped as a starting point, so nothing
            // can spread from it.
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
  // StartHex packs column and row, so (5, 3) is 5 * 256 + 3 = 1283. A unit standing elsewhere has
  // moved and gets no minimum step.
  if (u.Column * 256 + u.Row != u.StartHex) return;
  // Unit types from kTank upwards get the minimum step only when German.
  if (!(u.UnitType < kTank || german)) return;
  for (int d : kDirections) {
    int nc, nr;
    if (!NeighbourOnMap(game, d, u.Column, u.Row, nc, nr) || game.ReachMap(nc, nr) != -1) continue;
    int c = HexsideCost(game, u.Column, u.Row, d, u.Nationality);
    if (UnitsIn(game, nc, nr) > 0) {
      if (UnitsIn(game, nc, nr) >= 3) c = kStackFull;
      else if (TopSide(game, nc, nr) != UnitSide(game, unit)) c = kEnemyHere;
    }
    // Germans may take this one step from zone to zone, which StepCost refuses in the normal
    // sweep.
    if (!german && Zoc(game, u.Column, u.Row) && Zoc(game, nc, nr)) c = kZocToZoc;
    if (c < kBlocked) game.ReachMap(nc, nr) = 0;
  }
}

}  // namespace reach_detail
using namespace reach_detail;

// Stacks come first because the later steps read them. ReachMap stays at -1 throughout for an
// unplaced unit, a number out of range or one without moves, though the other layers are still
// rebuilt. An abort during the control rebuild does not stop the reach sweep; an abort in the
// sweep skips MinimumMove.
inline void PlainRefreshMaps(Game& game, Player& player, int unit) {
  SizeToMap(game, game.ReachMap);
  game.ReachMap.Fill(-1);
  RebuildStacks(game);
  BuildZoc(game, game.SideToMove);
  PlainRebuildControl(game, player);
  if (unit < 1 || unit > kMaxUnits || !UnitPlaced(game, unit)) return;
  const UnitRecord& u = game.Units[unit];
  if (u.MovesLeft < 1) return;
  game.ReachMap(u.Column, u.Row) = u.MovesLeft;
  if (!SweepReach(game, player, unit)) return;
  MinimumMove(game, unit);
}


// ---- supply_paths



namespace supply_paths_detail {

// Both the starting value and the ceiling: a path is stored only if it costs less than 100.
constexpr int16_t kNoPath = 100;
constexpr int16_t kBeachStart = 3;

// Allied sources depend on terrain and control, beaches starting at 3 instead of 0. Axis sources
// come from a fixed list and count while on the map with control exactly -1.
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
      // A friendly unit on top opens a zone hex to the path. ZocMap must have been built for the
      // same side beforehand.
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
        // Raising the cost to kNoPath means the comparison below can never succeed, so a closed
        // hex is not entered. The same holds for long paths: 98 + 3 = 101 does not replace 100.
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

}  // namespace supply_paths_detail
using namespace supply_paths_detail;

inline void PlainTraceSupplyCosts(Game& game, Player& player, int side, int column, int row) {
  SizeToMap(game, game.PathCostMap);
  PlaceSources(game, side);
  // Must follow PlaceSources: a traced hex that is itself a source loses its starting cost and has
  // to be reached from another one.
  if (OnMapHex(game, column, row)) game.PathCostMap(column, row) = kNoPath;
  const TraceCosts costs = WorkOutCosts(game, side);
  for (;;) {
    if (AbortKeysHeld(player)) return;
    if (!TracePass(game, costs)) return;
  }
}

}  // namespace ostrel::test::reference
