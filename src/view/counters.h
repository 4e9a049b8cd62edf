// Counters, stacks, attack arrows, the selected-unit and reinforcement panels.
#pragma once

#include <array>
#include <string>

#include "state/game.h"
#include "platform/kit.h"

namespace ostrel {

// A full counter of `unit` with its face box at (x, y + 2)-(x + 42, y + 44);
// leaves the 8x16 font selected.
void DrawCounter(const Game& game, Kit& kit, int x, int y, int unit);
// The shadow, the face in the colour of `nationality` and the left line.
void DrawPlainCounter(Kit& kit, int x, int y, int nationality);
void DrawUnitSymbol(Kit& kit, int type, int size, int x, int y, int w, int h, int colour);
void DrawStack(const Game& game, Kit& kit, int column, int row);
// The selected unit drawn again on top of its stack, with its frame.
void DrawSelectedUnit(const Game& game, Kit& kit);
// The unit's counter is drawn in full for the side the map is shown from:
// one of its own, or an enemy it has engaged or knows.
bool ShownInFull(const Game& game, int unit);
void DrawAttackArrow(const Game& game, Kit& kit, int x0, int y0, int direction);
// The arrow of every unit with an attack order, at its hex.
void DrawAttackArrows(const Game& game, Kit& kit);
// A unit's Designation or Division as text; cleared bytes count as blanks.
std::string UnitField(const std::array<char, 3>& field);
void SelectedUnitPanel(const Game& game, Kit& kit, int unit, int px, int py);
// The panel of ReinforcementList (the rules keep it current).
void ReinforcementPanel(const Game& game, Kit& kit);
// Where the panel stands on the screen: its counters' row at (x, y), w x h;
// the title bar and its close box lie in the 16 pixels above.
struct PanelPlace {
  int x = 0, y = 0, w = 0, h = 0;
};
PanelPlace ReinforcementPanelPlace(const Game& game);

}  // namespace ostrel
