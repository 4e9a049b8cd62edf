// Postures for the enemy's coming turn, hex by hex (a posture chosen for
// one unit goes to its whole hex): for a threatened hex the one with the
// best expected worth against the strength that can reach it, over the
// die faces (losses taken and inflicted, a place given up, a retreat with
// nowhere to go); Defend elsewhere, Stand fast for coastal defence.
#pragma once

#include <vector>

#include "ai/orders.h"
#include "ai/situation.h"

namespace ostrel {

std::vector<Order> PlanPostureOrders(const Situation& s);

}  // namespace ostrel
