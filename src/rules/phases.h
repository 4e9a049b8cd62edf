// The sequence of play: phases, turns, hand-over and hotseat.
#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

void AdvancePhase(Game& game, Player& player);

}  // namespace ostrel
