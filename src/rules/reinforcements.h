#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// The Reinforcements phase as entry points the screen and the computer player
// share; none of them takes screen positions.

// Rebuilds ReinforcementList: entry 0 = n, entries 1..n = the moving side's
// units that may enter now, in unit order (at most 10); the rest zero.
void ListArrivals(Game& game);
// Picks the slot-th listed arrival (1 = first); a slot past the last picks
// the last one. An empty list, or a slot below 1, changes nothing.
void PickArrival(Game& game, Player& player, int slot);
// Drops the pick.
void DropArrivalPick(Game& game, Player& player);
// Lands the picked unit on (column, row) by the landing rules of the side.
// Nothing happens without a pick, off the map, or at hex (0, 0).
void LandPickedArrival(Game& game, Player& player, int column, int row);

}  // namespace ostrel
