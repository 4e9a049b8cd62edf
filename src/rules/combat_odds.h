// The odds column, its text, the terrain die-roll modifier and the table
// lookups.
#pragma once

#include <string>

#include "state/game.h"

namespace ostrel {

// The odds column before the lookup cap; no division by zero.
int OddsColumn(int attack, int defence, int shifts);
std::string OddsText(int column);
int TerrainModifier(int terrain, int riverFlag);
// The CRT cell for the column and the modified roll ("" for no result).
std::string CrtCell(const Game& game, int column, int roll);
// AttackerLossTable row by the defenders' total, and its digit at `position`.
int LossTableRow(int defence);
int LossDigit(const Game& game, int row, int position);

}  // namespace ostrel
