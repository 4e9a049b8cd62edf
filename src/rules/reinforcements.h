#pragma once

#include "core/state/game.h"
#include "core/state/player.h"

namespace ostrel {

// The Reinforcements phase handler, with the pointer's screen position.
void ReinforcementClick(Game& game, Player& player, int buttons, int x, int y);

}  // namespace ostrel
