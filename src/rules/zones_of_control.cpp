// Enemy zones of control for the side to move.
#include "rules/zones_of_control.h"

#include "base/text_util.h"
#include "rules/map_cells.h"
#include "rules/hexside_cost.h"

namespace ostrel {

namespace {

// A zone reaches the neighbours it could enter by terrain alone.
constexpr int kZocEntryLimit = 10;

void MarkAround(const Game& game, Layer& zoc, int c, int r) {
  zoc(c, r) = -1;
  for (int d : kDirections) {
    int nc, nr;
    if (NeighbourOnMap(game, d, c, r, nc, nr) && HexsideCost(game, nc, nr, 0, 0) <= kZocEntryLimit)
      zoc(nc, nr) = -1;
  }
}

// Another unit on the same hex with exactly the same non-blank division.
bool DivisionPartnerHere(const Game& game, int i) {
  const UnitRecord& u = game.Units[i];
  if (TrimLeft(u.DivisionText()).empty()) return false;
  for (int j = 1; j <= game.UnitCount && j <= kMaxUnits; ++j) {
    const UnitRecord& v = game.Units[j];
    if (j != i && v.Column == u.Column && v.Row == u.Row && v.Division == u.Division) return true;
  }
  return false;
}

}  // namespace

Layer ZocOf(const Game& game, int side) {
  Layer zoc(game.MapColumns, game.MapRows);
  for (int i = 1; i <= game.UnitCount && i <= kMaxUnits; ++i) {
    if (!UnitPlaced(game, i)) continue;
    const UnitRecord& u = game.Units[i];
    const bool axisUnit = u.Nationality == kGerman || u.Nationality == kItalian;
    if (side == kAllied) {
      if (u.Nationality == kGerman) MarkAround(game, zoc, u.Column, u.Row);
      else if (u.Nationality == kItalian) zoc(u.Column, u.Row) = -1;
    } else if (!axisUnit) {
      zoc(u.Column, u.Row) = -1;
      if (DivisionPartnerHere(game, i)) MarkAround(game, zoc, u.Column, u.Row);
    }
  }
  return zoc;
}

void BuildZoc(Game& game, int side) { game.ZocMap = ZocOf(game, side); }

}  // namespace ostrel
