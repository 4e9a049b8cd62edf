// Combat losses spread over a force, and retreats by the preference table.
#pragma once

#include <vector>

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// Spreads `loss` CP over `force` at random and reports it; loss becomes 0.
void ApplyLosses(Game& game, Player& player, int& loss, const std::vector<int>& force);
// Moves `unit` one hex away from the combat hex, or charges it 2 CP.
void RetreatOneHex(Game& game, Player& player, int unit, int combatColumn, int combatRow);

}  // namespace ostrel
