// The odds column, its text, the terrain die-roll modifier and the table
// lookups.
#include "rules/combat_odds.h"

#include <algorithm>

#include "base/text_util.h"

namespace ostrel {

namespace {
constexpr int kBestRatio = 9;
constexpr int kWorstRatio = 3;
constexpr int kLastColumn = 11;
}  // namespace

int OddsColumn(int attack, int defence, int shifts) {
  // No defending strength left (an earlier combat on the hex destroyed or
  // drove off its defenders): the best odds.
  if (defence <= 0) return kBestRatio + 2 + shifts;
  if (defence < attack) return std::min(attack / defence, kBestRatio) + 2 + shifts;
  // No attacking strength against a defence: the worst odds.
  const int ratio = attack > 0 ? std::min((defence + attack - 1) / attack, kWorstRatio) : kWorstRatio;
  return 4 - ratio + shifts;
}

std::string OddsText(int column) {
  if (column < 3) return " 1-" + NumText(4 - column);
  return std::to_string(column - 2) + "-1";
}

int TerrainModifier(int terrain, int riverFlag) {
  int bonus = 0;
  if (terrain == kHill || terrain == kCity) bonus = 1;
  else if (terrain == kMountain) bonus = 2;
  return std::min(2, riverFlag + bonus);
}

std::string CrtCell(const Game& game, int column, int roll) {
  if (column <= 0 || roll < 1 || roll > 8) return "";
  return game.CrtTable[std::min(column, kLastColumn)][roll];
}

int LossTableRow(int defence) {
  if (defence <= 0) return 0;
  if (defence <= 3) return 1;
  if (defence <= 8) return 2;
  if (defence <= 15) return 3;
  return 4;
}

int LossDigit(const Game& game, int row, int position) {
  if (row < 0 || row > 4 || position < 1) return 0;
  const std::string& digits = game.AttackerLossTable[row];
  if (static_cast<size_t>(position) > digits.size()) return 0;
  const char ch = digits[position - 1];
  return ch >= '0' && ch <= '9' ? ch - '0' : 0;
}

}  // namespace ostrel
