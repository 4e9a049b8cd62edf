// A beaten unit steps one hex away from the fighting, by a fixed order of
// preferences, or pays 2 CP when it has nowhere to go.
#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// Moves `unit` one hex away from the combat hex, or charges it 2 CP.
void RetreatOneHex(Game& game, Player& player, int unit, int combatColumn, int combatRow);

}  // namespace ostrel
