// Units and strength per hex, and the unit drawn on top.
#pragma once

#include "state/game.h"

namespace ostrel {

// StackMap and TopUnitMap from the units on the map; the selected unit is
// drawn on top of its hex.
void RebuildStacks(Game& game);

}  // namespace ostrel
