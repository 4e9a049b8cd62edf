// Hexes to screen pixels and back, hex edges and the printed hex numbers.
#include "view/hex_geometry.h"

#include <cmath>
#include <cstdint>

#include "base/text_util.h"
#include "view/map_window.h"

namespace ostrel {

namespace {

// Odd means a remainder of 1: a negative odd number counts as even.
bool IsOdd(int n) { return n % 2 == 1; }

}  // namespace

// The grid is staggered along one axis: for map cells, even columns (or even rows in the other
// orientation) lie half a hex before the odd ones. With GridOrientation nonzero, HexRowHeight 48
// and no scroll, row 0 starts at y 86 in column 0 and at y 110 in column 1.
ScreenPoint HexOrigin(const Game& game, int column, int row, int scrollX, int scrollY) {
  const int w = game.HexColumnWidth, h = game.HexRowHeight;
  ScreenPoint p;
  if (game.GridOrientation != 0) {
    const int shift = (column + 1) % 2;
    p.x = kMapWindow.x1 + column * w - scrollX;
    p.y = int(Nearest(double(row * h - scrollY) + (kMapWindow.y1 - shift * (h / 2.0))));
  } else {
    const int shift = (row + 1) % 2;
    p.y = kMapWindow.y1 + row * h - scrollY;
    p.x = int(Nearest(double(column * w) + (kMapWindow.x1 - scrollX) - shift * (w / 2.0)));
  }
  return p;
}

// Undoes HexOrigin's stagger: the unstaggered axis is solved first, because its parity decides the
// half-hex shift on the other. Cells are plain boxes, so the slanted edges are not considered.
std::optional<HexPos> HexAtPoint(const Game& game, int mx, int my, int scrollX, int scrollY) {
  const double w = game.HexColumnWidth, h = game.HexRowHeight;
  if (w <= 0 || h <= 0) return std::nullopt;  // no map loaded
  HexPos p;
  if (game.GridOrientation != 0) {
    // floor, not truncation, keeps points left of the map at -1 instead of folding them into
    // column 0.
    p.column = int(std::floor((mx + scrollX - kMapWindow.x1) / w));
    const int q = IsOdd(p.column) ? 1 : 0;
    p.row = int(std::floor((my + scrollY - kMapWindow.y1 + h / 2 - q * h / 2) / h));
  } else {
    p.row = int(std::floor((my + scrollY - kMapWindow.y1) / h));
    const int q = IsOdd(p.row) ? 1 : 0;
    p.column = int(std::floor((mx + scrollX - kMapWindow.x1 + w / 2 - q * w / 2) / w));
  }
  return p;
}

// With no map loaded the previous HexColumn and HexRow stay as they were.
void ScreenToHex(Game& game, ScreenState& screen, int mx, int my, int scrollX, int scrollY) {
  const std::optional<HexPos> p = HexAtPoint(game, mx, my, scrollX, scrollY);
  if (!p) return;
  screen.HexColumn = int16_t(p->column);
  screen.HexRow = int16_t(p->row);
}

// With width and height 48, AHexValue 8 and origin (100, 200), the top edge runs from (108, 200)
// to (140, 200), and the two right-hand edges meet at (156, 224).
void HexsideSegment(const Game& game, const ScreenState& screen, int x, int y, int side, int& x1, int& y1,
                    int& x2, int& y2) {
  const int a = screen.AHexValue, w = game.HexColumnWidth;
  const int h = game.HexRowHeight;
  const int mid = int(Nearest(y + h / 2.0));
  switch (side) {
    case 1: x1 = x + a; y1 = y; x2 = x + w - a; y2 = y; break;
    case 2: x1 = x + w - a; y1 = y; x2 = x + w + a; y2 = mid; break;
    case 3: x1 = x + w + a; y1 = mid; x2 = x + w - a; y2 = y + h; break;
    default: break;
  }
}

}  // namespace ostrel
