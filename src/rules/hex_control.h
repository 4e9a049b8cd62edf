// Hex control: the influence of units and controlled places spreads over
// the map; the side ahead in a hex controls it.
#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// InfluenceMap and ControlMap; Ctrl and Alt held together (player.ShiftState())
// abort the spreading, which then leaves ControlMap as it was.
void RebuildControl(Game& game, Player& player);

}  // namespace ostrel
