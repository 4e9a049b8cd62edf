// The posture chosen in the menu goes to every unit of the hex.
#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// Gives every unit on `unit`'s hex the posture 0..3 (others are ignored).
void ApplyPostureToHex(Game& game, int unit, int posture);
// Opens the posture menu for `unit` and applies the choice to its hex.
void OpenPostureMenu(Game& game, Player& player, int unit);

}  // namespace ostrel
