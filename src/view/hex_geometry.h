// Hexes to screen pixels and back, and hex edges.
#pragma once

#include <optional>
#include <string>

#include "state/game.h"

namespace ostrel {

struct ScreenPoint {
  int x = 0, y = 0;
};

// Screen pixel of the top-left corner of the hex's box.
ScreenPoint HexOrigin(const Game& game, int column, int row, int scrollX, int scrollY);
struct HexPos {
  int column = 0, row = 0;
};

// The hex under screen pixel (mx, my), also off the map; none while no map
// is loaded.
std::optional<HexPos> HexAtPoint(const Game& game, int mx, int my, int scrollX, int scrollY);
// Writes HexAtPoint into game.HexColumn and game.HexRow.
void ScreenToHex(Game& game, int mx, int my, int scrollX, int scrollY);
// One edge of the hex whose box origin is (x, y): side 1 top, 2 upper
// right, 3 lower right; any other side leaves the outputs unchanged.
void HexsideSegment(const Game& game, int x, int y, int side, int& x1, int& y1,
                    int& x2, int& y2);

}  // namespace ostrel
