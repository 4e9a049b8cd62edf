// Where the units that do not attack go: every reachable hex scored on the
// unit's objective, the ground, the loss it can expect there next enemy
// turn, supply and stacking; the most constrained units choose first.
#pragma once

#include <vector>

#include "ai/ai_random.h"
#include "ai/objectives.h"
#include "ai/orders.h"
#include "ai/situation.h"

namespace ostrel {

// AXIS: true when the unit must head for the Evacuate hexes now to get
// away before the blockade.
bool MustEvacuate(const Situation& s, int unit);

// Moves for every unit not yet `used`; `occupied` and `strengthAt` hold the
// own units per hex as planned and are updated. Hexes of equal worth are
// told apart by the side's own random stream.
std::vector<Order> PlanMoves(const Situation& s, const Objectives& goals, AiRandom& random,
                             std::vector<int>& occupied, std::vector<int>& strengthAt,
                             std::vector<char>& used);

// AXIS units that reach an open Evacuate hex and should go now.
std::vector<Order> PlanEvacuations(const Situation& s, std::vector<int>& occupied,
                                   std::vector<int>& strengthAt, std::vector<char>& used);

}  // namespace ostrel
