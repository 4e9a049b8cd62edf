// The counters of one hex in their visible or hidden form, the selected
// unit's frame and the attack arrows.
#pragma once

#include "state/game.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

void DrawStack(const Game& game, const ScreenState& screen, Kit& kit, int column, int row);
// The selected unit drawn again on top of its stack, with its frame.
void DrawSelectedUnit(const Game& game, const ScreenState& screen, Kit& kit);
// The unit's counter is drawn in full for the side the map is shown from:
// one of its own, or an enemy it has engaged or knows.
bool ShownInFull(const Game& game, const ScreenState& screen, int unit);
void DrawAttackArrow(const ScreenState& screen, Kit& kit, int x0, int y0, int direction);
// The arrow of every unit with an attack order, at its hex.
void DrawAttackArrows(const Game& game, const ScreenState& screen, Kit& kit);

}  // namespace ostrel
