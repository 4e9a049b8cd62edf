#include "ai/ai_names.h"

#include "base/text_util.h"

namespace ostrel {

// The map's numbering from the grid parameters; the same formula the map
// screen labels its hexes with (16-bit, wrapping as the map data expect).
std::string HexName(const Game& game, int column, int row) {
  const auto& p = game.GridParams;
  const int line = game.GridOrientation != 0 ? column : row;
  const bool odd = line % 2 == 1;
  const int16_t n = int16_t(p[1] + p[5] * column + p[2] * row + (odd ? p[4] : p[3]));
  const std::string text = "0000" + std::to_string(n);
  return text.substr(text.size() - 4);
}

std::string UnitLabel(const Game& game, int unit) {
  if (unit < 1 || unit > kMaxUnits) return "?";
  return TrimRight(UnitName(game, unit));
}

}  // namespace ostrel
