// The posture chosen in the menu goes to every unit of the hex.
#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// Gives every unit on `unit`'s hex the posture 0..3 (others are ignored).
void ApplyPostureToHex(Game& game, int unit, int posture);

}  // namespace ostrel
