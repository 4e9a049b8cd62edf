// The full redraw: the whole screen rebuilt on the hidden page, then shown.
#pragma once

#include "state/game.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

// Rebuilds the whole screen on the hidden page, then shows it.
void MapRedraw(const Game& game, const ScreenState& screen, Kit& kit);

}  // namespace ostrel
