// The panel at the top of the screen that describes the selected unit.
#pragma once

#include "state/game.h"
#include "platform/kit.h"

namespace ostrel {

void SelectedUnitPanel(const Game& game, Kit& kit, int unit, int px, int py);

}  // namespace ostrel
