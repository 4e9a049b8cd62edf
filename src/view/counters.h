// One counter in full detail and the unit-type symbol with its size mark.
#pragma once

#include <array>
#include <string>

#include "state/game.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

// A full counter of `unit` with its face box at (x, y + 2)-(x + 42, y + 44);
// leaves the 8x16 font selected.
void DrawCounter(const Game& game, const ScreenState& screen, Kit& kit, int x, int y, int unit);
// The shadow, the face in the colour of `nationality` and the left line.
void DrawPlainCounter(Kit& kit, int x, int y, int nationality);
void DrawUnitSymbol(Kit& kit, int type, int size, int x, int y, int w, int h, int colour);
// A unit's Designation or Division as text; cleared bytes count as blanks.
std::string UnitField(const std::array<char, 3>& field);

}  // namespace ostrel
