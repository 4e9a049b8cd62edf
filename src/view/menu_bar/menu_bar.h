// The menu titles along the top line of the screen.
#pragma once

#include "state/game.h"
#include "platform/kit.h"

namespace ostrel {

void DrawMenuBar(const Game& game, Kit& kit);

}  // namespace ostrel
