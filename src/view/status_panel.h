// The status panel: player, turn, phase and action, and the ALLIED supply.
#pragma once

#include "state/game.h"
#include "platform/kit.h"

namespace ostrel {

void DrawStatusPanel(const Game& game, Kit& kit);
void DrawSupplyLine(const Game& game, Kit& kit);

}  // namespace ostrel
