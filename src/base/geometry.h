// Rectangles and their inclusive hit test, minimum and maximum, and the step
// to a neighbouring hex.
#pragma once

#include <cstdint>

namespace ostrel {

// Hex direction codes; every neighbour loop visits them in this order.
constexpr int kDirections[6] = {1, 2, 4, 8, 16, 32};

inline bool PointInRect(int px, int py, int x1, int y1, int x2, int y2) {
  return x1 <= px && px <= x2 && y1 <= py && py <= y2;
}

// A rectangle of the screen, both corners included.
struct Rect {
  int x1, y1, x2, y2;
};

inline bool PointInRect(int px, int py, const Rect& r) {
  return PointInRect(px, py, r.x1, r.y1, r.x2, r.y2);
}

inline int16_t MaxOf(int a, int b) { return static_cast<int16_t>(a > b ? a : b); }
inline int16_t MinOf(int a, int b) { return static_cast<int16_t>(a < b ? a : b); }

// The neighbour of (column, row) in direction code d (0 = the hex itself).
// Any other d leaves the outputs unchanged. No bounds check.
inline void HexStep(int d, int column, int row, int& outColumn, int& outRow) {
  const int p = column % 2;  // -1 for a negative odd column, as "mod" gives
  switch (d) {
    case 0: outColumn = column; outRow = row; break;
    case 1: outColumn = column; outRow = row - 1; break;
    case 2: outColumn = column + 1; outRow = row + p - 1; break;
    case 4: outColumn = column + 1; outRow = row + p; break;
    case 8: outColumn = column; outRow = row + 1; break;
    case 16: outColumn = column - 1; outRow = row + p; break;
    case 32: outColumn = column - 1; outRow = row + p - 1; break;
    default: break;
  }
}

}  // namespace ostrel
