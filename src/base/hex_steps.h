// The six hex directions and the step to a neighbouring hex: game
// geometry, shared by the rules and the drawing.
#pragma once

namespace ostrel {

// Hex direction codes; every neighbour loop visits them in this order.
constexpr int kDirections[6] = {1, 2, 4, 8, 16, 32};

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
