// Combat losses spread over a force one point at a time.
#pragma once

#include <vector>

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// Spreads `loss` CP over `force` at random and reports it; loss becomes 0.
void ApplyLosses(Game& game, Player& player, int& loss, const std::vector<int>& force);

}  // namespace ostrel
