// Hexes to screen pixels and back, and hex edges.
#pragma once

#include <optional>
#include <string>

#include "state/game.h"
#include "state/screen_state.h"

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
// Writes HexAtPoint into screen.HexColumn and screen.HexRow.
void ScreenToHex(Game& game, ScreenState& screen, int mx, int my, int scrollX, int scrollY);
// One edge of the hex whose box origin is (x, y): side 1 top, 2 upper
// right, 3 lower right; any other side leaves the outputs unchanged.
void HexsideSegment(const Game& game, const ScreenState& screen, int x, int y, int side, int& x1, int& y1,
                    int& x2, int& y2);

}  // namespace ostrel
