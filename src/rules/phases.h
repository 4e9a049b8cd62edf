// The sequence of play: phases, turns, hand-over and hotseat.
#pragma once

#include "core/state/game.h"
#include "core/state/player.h"

namespace ostrel {

void AdvancePhase(Game& game, Player& player);
void UpdateAttackStates(Game& game);

}  // namespace ostrel
