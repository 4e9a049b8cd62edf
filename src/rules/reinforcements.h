#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// The Reinforcements phase as entry points the screen and the computer player
// share; none of them takes screen positions.

// Rebuilds ReinforcementList: entry 0 = n, entries 1..n = the moving side's
// units that may enter now, in unit order (at most 10); the rest zero.
void ListArrivals(Game& game);
// Picking, dropping and landing an arrival are the actions PickArrival,
// DropArrival and LandArrival (rules/actions.h): a slot past the last picks
// the last listed unit; a landing follows the landing rules of the side.

}  // namespace ostrel
