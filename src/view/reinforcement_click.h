#pragma once

#include "state/game.h"
#include "state/screen_state.h"
#include "state/player.h"

namespace ostrel {

// The Reinforcements phase handler: a click on the panel's counters picks a
// unit, its close box ends the phase, a click on the map lands the pick there,
// the right button drops it.
void ReinforcementClick(Game& game, ScreenState& screen, Player& player, int buttons, int x, int y);

}  // namespace ostrel
