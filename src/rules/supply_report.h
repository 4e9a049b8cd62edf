// The ALLIED supply income of a game turn and its report.
#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

void AlliedSupplyReport(Game& game, Player& player);

}  // namespace ostrel
