// Where the turn's reinforcements land: hexes the landing rules accept for
// the unit, scored on the way to the enemy (or, for the AXIS near the
// end, to the Evacuate hexes) and the threat there, and spread out: a hex
// already chosen counts less for the next unit.
#pragma once

#include <vector>

#include "ai/orders.h"
#include "ai/situation.h"

namespace ostrel {

std::vector<Order> PlanLandings(const Situation& s);

}  // namespace ostrel
