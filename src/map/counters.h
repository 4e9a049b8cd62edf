// Counters, stacks, attack arrows, the selected-unit and reinforcement panels.
#pragma once

#include "core/state/game.h"
#include "platform/kit.h"

namespace ostrel {

void DrawCounter(const Game& game, Kit& kit, int x, int y, int unit);
void DrawUnitSymbol(Kit& kit, int type, int size, int x, int y, int w, int h, int colour);
void DrawStack(const Game& game, Kit& kit, int column, int row);
void DrawAttackArrow(const Game& game, Kit& kit, int x0, int y0, int direction);
void SelectedUnitPanel(const Game& game, Kit& kit, int unit, int px, int py);
// Rebuilds ReinforcementList and draws the panel.
void ReinforcementPanel(Game& game, Kit& kit);

}  // namespace ostrel
