#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// The Reinforcements phase handler, with the pointer's screen position.
void ReinforcementClick(Game& game, Player& player, int buttons, int x, int y);

}  // namespace ostrel
