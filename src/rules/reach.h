// The whole map refresh, ending with the reach of the selected unit.
#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// Stacks, zones of control for SideToMove, hex control and the list of
// arrived reinforcements, then ReachMap:
// the points `unit` has left on each hex it can reach (-1 elsewhere). Ctrl
// and Alt held together abort the sweeps.
void RefreshMaps(Game& game, Player& player, int unit);

}  // namespace ostrel
