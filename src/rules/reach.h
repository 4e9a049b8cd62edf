// The whole map refresh, ending with the reach of the selected unit.
#pragma once

#include "state/game.h"
#include "state/layer.h"
#include "state/player.h"

namespace ostrel {

// Stacks, zones of control for SideToMove, hex control and the list of
// arrived reinforcements, then ReachMap:
// the points `unit` has left on each hex it can reach (-1 elsewhere). Ctrl
// and Alt held together abort the sweeps.
void RefreshMaps(Game& game, Player& player, int unit);
// The ReachMap RefreshMaps gives `unit`, read from a game whose stacks are
// up to date (the rules rebuild them after every change), with the zones
// of control for SideToMove worked out afresh; the game is left as it is.
Layer ReachOf(const Game& game, int unit);

}  // namespace ostrel
