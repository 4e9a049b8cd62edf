#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// Takes `unit` back to its start hex of the phase (0: nothing happens).
void UndoMove(Game& game, Player& player, int unit);

}  // namespace ostrel
