// Small reads of the map layers and unit records shared by the movement,
// exploitation and undo handlers. A hex off the map reads as an empty hex
// out of reach, so a click beside the map never indexes past a layer.
#pragma once

#include <cstdint>

#include "state/game.h"
#include "base/hex_steps.h"

namespace ostrel::cells {

inline int Terrain(const Game& game, int column, int row) {
  return game.TerrainMap.Inside(column, row) ? game.TerrainMap(column, row) : -1;
}
inline int TopUnit(const Game& game, int column, int row) {
  return game.TopUnitMap.Inside(column, row) ? game.TopUnitMap(column, row) : 0;
}
inline int Reach(const Game& game, int column, int row) {
  return game.ReachMap.Inside(column, row) ? game.ReachMap(column, row) : -1;
}
// A unit index that names a record of the unit table.
inline bool ValidUnit(const Game& game, int n) {
  return n >= 1 && n <= game.UnitCount && n <= kMaxUnits;
}
inline int16_t PackStart(int column, int row) {
  return static_cast<int16_t>(column * 256 + row);
}
// The unit's position differs from where it began the phase.
inline bool HasMoved(const UnitRecord& u) { return PackStart(u.Column, u.Row) != u.StartHex; }

// Calls f(column, row) for each neighbour of (column, row) on the map, in
// the direction order 1, 2, 4, 8, 16, 32.
template <typename F>
void ForEachNeighbour(const Game& game, int column, int row, F f) {
  for (int d : kDirections) {
    int c = column, r = row;
    HexStep(d, column, row, c, r);
    if (OnMapHex(game, c, r)) f(c, r);
  }
}

}  // namespace ostrel::cells

namespace ostrel::cells {

// Cancels the unit's attack order; an ALLIED order gives its supply point
// back.
inline void CancelAttackOrder(Game& game, int unit) {
  if (game.SideToMove == kAllied && game.AttackOrders[unit][1] > 0) ++game.AlliedSupply;
  game.AttackOrders[unit][1] = 0;
  game.AttackOrders[unit][2] = 0;
}

// True when a neighbour of (column, row) on the map has an enemy of the
// side to move on top.
inline bool EnemyNextTo(const Game& game, int column, int row) {
  bool found = false;
  ForEachNeighbour(game, column, row, [&](int c, int r) {
    const int top = TopUnit(game, c, r);
    if (top != 0 && UnitSide(game, top) != game.SideToMove) found = true;
  });
  return found;
}

// Contact: the unseen enemy on top of each neighbouring stack becomes
// spotted. True when at least one was.
inline bool SpotHiddenNeighbours(Game& game, int column, int row) {
  bool spotted = false;
  ForEachNeighbour(game, column, row, [&](int c, int r) {
    const int top = TopUnit(game, c, r);
    if (top == 0 || UnitSide(game, top) == game.SideToMove) return;
    if (game.Units[top].AttackState == kUnseen) {
      game.Units[top].AttackState = kSpotted;
      spotted = true;
    }
  });
  return spotted;
}

}  // namespace ostrel::cells
