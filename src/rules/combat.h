// The Combat phase handler: resolves the attack declared on a hex.
#pragma once

#include "core/state/game.h"
#include "core/state/player.h"

namespace ostrel {

// buttons 0 nothing, 2 the strength estimate, any other resolves (column, row).
void ResolveCombat(Game& game, Player& player, int buttons, int column, int row);

}  // namespace ostrel
