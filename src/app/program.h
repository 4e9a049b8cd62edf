// The whole program on a kit: start-up, a new game, the credits, the main
// loop until the player quits, and the shutdown. Returns the exit status.
#pragma once

#include "state/game.h"
#include "platform/kit.h"

namespace ostrel {

int RunProgram(Game& game, Kit& kit);

}  // namespace ostrel
