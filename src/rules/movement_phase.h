// The Movement phase handler.
#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// buttons: 0 none, 1 left, 2 right, 3 both; (column, row) the hex under the
// pointer (it may lie off the map: then it counts as an empty hex out of
// reach).
void MovementClick(Game& game, Player& player, int buttons, int column, int row);

}  // namespace ostrel
