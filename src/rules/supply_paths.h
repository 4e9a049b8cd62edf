// Supply path costs from a side's supply sources to every hex, and the
// supply check of an attack.
#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// PathCostMap: the cost of the cheapest supply path from `side`'s sources
// to each hex (100 for none); the hex (column, row) is never a source
// itself. Ctrl and Alt held together abort the trace.
void TraceSupplyCosts(Game& game, Player& player, int side, int column, int row);
// The supply path check of an attack declaration: traces from `unit`'s hex
// for SideToMove (ZocMap built for that side) and tests the range.
bool InAttackSupply(Game& game, Player& player, int unit);

}  // namespace ostrel
