// Hex control: influence of units and controlled places spreads over the
// map; the side ahead in a hex controls it.
#include "rules/hex_control.h"

#include <vector>

#include "rules/hex_grid.h"
#include "rules/map_cells.h"
#include "rules/stacks.h"

namespace ostrel {

namespace {

// While spreading, a cell holds ALLIED influence in its low byte and AXIS
// influence in its high byte.
int AlliedPart(int v) { return v & 0xFF; }
int AxisPart(int v) { return v >> 8; }
int16_t Pack(int allied, int axis) { return static_cast<int16_t>(axis * 256 + allied); }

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
      if ((game.StackMap(c, r) & 0xFF) != 0) continue;
      const int m = game.ControlMap(c, r) == kAlliedControl ? 1 : 256;
      switch (game.TerrainMap(c, r)) {
        case kTown: case kAirport: game.InfluenceMap(c, r) = static_cast<int16_t>(3 * m); break;
        case kBeach: game.InfluenceMap(c, r) = static_cast<int16_t>(2 * m); break;
        case kCity: game.InfluenceMap(c, r) = static_cast<int16_t>(4 * m); break;
        default: break;
      }
    }
}

// One pass, in place, over the hexes that changed since they were last
// spread from; true when some cell changed. `top` is the side of the unit
// on top of each hex.
bool SpreadPass(const HexGrid& grid, std::vector<int16_t>& cells, const std::vector<int8_t>& top,
                FreshHexes& fresh) {
  bool changed = false;
  if (!fresh.BeginPass()) return false;
  for (int h = fresh.Next(); h >= 0; h = fresh.Next()) {
    const int v = cells[h];
    const int a = AlliedPart(v), x = AxisPart(v);
    if (a <= 0 && x <= 0) continue;
    for (int k = 0; k < 6; ++k) {
      const int n = grid.Next(h, k);
      if (n < 0) continue;
      int16_t& cell = cells[n];
      if (a - 1 > AlliedPart(cell) && top[n] != kAxis) {
        cell = Pack(a - 1, AxisPart(cell));
        fresh.Mark(n);
        changed = true;
      }
      if (x - 1 > AxisPart(cell) && top[n] != kAllied) {
        cell = Pack(AlliedPart(cell), x - 1);
        fresh.Mark(n);
        changed = true;
      }
    }
  }
  return changed;
}

// Repeated passes until nothing changes; false when the player aborted
// (the layer then holds what the passes so far gave).
bool Spread(Game& game, Player& player) {
  const HexGrid grid(game);
  std::vector<int16_t> cells = grid.Read(game.InfluenceMap);
  std::vector<int8_t> top(static_cast<size_t>(grid.Size()));
  for (int h = 0; h < grid.Size(); ++h)
    top[h] = static_cast<int8_t>(TopSide(game, grid.Column(h), grid.Row(h)));
  FreshHexes fresh(grid.Size());
  bool finished = true;
  for (;;) {
    if (AbortKeysHeld(player)) {
      finished = false;
      break;
    }
    if (!SpreadPass(grid, cells, top, fresh)) break;
  }
  grid.Write(cells, game.InfluenceMap);
  return finished;
}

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
      if (!ocean) game.ControlMap(c, r) = cell > 1 ? kAlliedControl : kAxisControl;
    }
}

}  // namespace

void RebuildControl(Game& game, Player& player) {
  SizeToMap(game, game.InfluenceMap);
  RebuildStacks(game);
  if (game.ControlMap.Columns() != game.MapColumns || game.ControlMap.Rows() != game.MapRows)
    SizeToMap(game, game.ControlMap);
  PlaceUnitSources(game);
  PlacePlaceSources(game);
  if (Spread(game, player)) SettleControl(game);
}

}  // namespace ostrel
