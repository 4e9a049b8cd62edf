// Postures for the enemy's coming turn, hex by hex (a posture chosen for
// one unit goes to its whole hex): coastal defence and cornered units
// stand fast, the rest defend.
#pragma once

#include <vector>

#include "ai/orders.h"
#include "ai/situation.h"

namespace ostrel {

std::vector<Order> PlanPostureOrders(const Situation& s);

}  // namespace ostrel
