// The Combat phase handler: resolves the attack declared on a hex.
#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// buttons 0 nothing, 2 the strength estimate, any other resolves (column, row).
// A left click is the action ResolveCombat on (column, row).
void CombatClick(Game& game, Player& player, int buttons, int column, int row);

}  // namespace ostrel
