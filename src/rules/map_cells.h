// Small helpers of the rules that read and rebuild the map layers: the
// neighbour step on the map, a cell of a layer that may not be built yet,
// sizing a layer to the map, the abort keys, the side on top of a hex and
// whether a unit stands on the map.
#pragma once

#include <cstdint>

#include "state/game.h"
#include "state/layer.h"
#include "state/player.h"
#include "base/hex_steps.h"
#include "base/key_codes.h"

namespace ostrel {

// The neighbour of (c, r) in direction d; false when it lies off the map.
inline bool NeighbourOnMap(const Game& game, int d, int c, int r, int& nc, int& nr) {
  nc = c;
  nr = r;
  HexStep(d, c, r, nc, nr);
  return OnMapHex(game, nc, nr);
}

// A cell of a layer that may not have been built yet for this map size.
inline int16_t CellOr(const Layer& layer, int c, int r, int16_t fallback) {
  return layer.Inside(c, r) ? layer(c, r) : fallback;
}

// Sizes a layer to the map and clears it.
inline void SizeToMap(const Game& game, Layer& layer) {
  layer.Resize(game.MapColumns, game.MapRows);
}

// Ctrl and Alt held together break off a long map computation.
inline bool AbortKeysHeld(Player& player) {
  return (player.ShiftState() & (kCtrlBit | kAltBit)) == (kCtrlBit | kAltBit);
}

// The side of the unit drawn on top of (c, r): -1 for an empty hex.
inline int16_t TopSide(const Game& game, int c, int r) {
  return UnitSide(game, CellOr(game.TopUnitMap, c, r, 0));
}

// A unit on the map whose position lies inside the map (OnMapHex).
inline bool UnitPlaced(const Game& game, int n) {
  const UnitRecord& u = game.Units[n];
  return u.OnMap() && OnMapHex(game, u.Column, u.Row);
}

}  // namespace ostrel
