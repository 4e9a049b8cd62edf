// The full redraw: the whole screen rebuilt on the hidden page, then shown.
#pragma once

#include "state/game.h"
#include "platform/kit.h"

namespace ostrel {

// Rebuilds the whole screen on the hidden page, then shows it.
void MapRedraw(const Game& game, Kit& kit);

}  // namespace ostrel
