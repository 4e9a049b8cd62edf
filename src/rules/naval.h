// Naval support for American defenders, US navy offensive fire, and the
// right-click strength estimate.
#pragma once

#include "core/state/game.h"
#include "core/state/player.h"

namespace ostrel {

// -4 (defenders gain 4 CP), +6 (attackers gain 6 CP) or 0.
int NavalSupport(Game& game, Player& player, int defender);
void StrengthEstimate(Game& game, Player& player, int column, int row);

}  // namespace ostrel
