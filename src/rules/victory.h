#pragma once

#include "core/state/game.h"
#include "core/state/player.h"

namespace ostrel {

// Blockade, score report and, with no AXIS unit on the map, the outcome.
void VictoryCheck(Game& game, Player& player);

}  // namespace ostrel
