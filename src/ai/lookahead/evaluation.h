// What a state is worth to one side, in hundredths of a victory point,
// against the total it started from: the victory points won and lost since
// (losses and evacuations), the threatened places of value its units hold,
// and for the AXIS the units too far from the Evacuate hexes to get away
// before the blockade (they will surrender, scoring double their loss).
#pragma once

#include "ai/side_view.h"
#include "state/game.h"

namespace ostrel {

// `game` need not have its maps current (a copy is refreshed).
long EvaluateFor(const Game& game, int side, int startTotal, const SideMemory& memory);

}  // namespace ostrel
