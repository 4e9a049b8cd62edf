// The panel at the top of the screen that describes the selected unit.
#pragma once

#include "state/game.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

void SelectedUnitPanel(const Game& game, const ScreenState& screen, Kit& kit, int unit, int px, int py);

}  // namespace ostrel
