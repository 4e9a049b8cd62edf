#include "state/hex_label.h"

namespace ostrel {

namespace {
// Negative numbers count as even, as in the screen geometry.
bool IsOdd(int n) { return n % 2 == 1; }
}  // namespace

std::string HexLabel(const Game& game, int column, int row) {
  const auto& p = game.GridParams;
  const int odd = IsOdd(game.GridOrientation != 0 ? column : row);
  // 16-bit signed, wrapping as the hex numbers of the map data expect.
  const int16_t n = int16_t(p[1] + p[5] * column + p[2] * row + (odd ? p[4] : p[3]));
  const std::string text = "0000" + std::to_string(n);
  return text.substr(text.size() - 4);
}

}  // namespace ostrel
