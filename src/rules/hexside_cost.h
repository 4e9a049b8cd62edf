// The cost of crossing one hexside.
#pragma once

#include <cstdint>

#include "state/game.h"

namespace ostrel {

// Cost of crossing from (column, row) through hexside `direction` (0 = the
// hex itself) for `mode` = the mover's Nationality, or 0 for tracing.
int16_t HexsideCost(const Game& game, int column, int row, int direction, int mode);

}  // namespace ostrel
