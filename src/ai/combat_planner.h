// The Combat phase: which declared attack to resolve first and, for each,
// Probe, Attack or Assault and whether to call the navy's fire, chosen on
// the defenders as the combat shows them.
#pragma once

#include <vector>

#include "ai/orders.h"
#include "ai/situation.h"

namespace ostrel {

struct CombatPlan {
  int choice = 2;  // 1 Probe, 2 Attack, 3 Assault
  bool fireNavy = false;
  long value = 0;
};

CombatPlan PlanCombat(const Situation& s, int hex);
// Every hex the side's declared attacks target, the most valuable first.
std::vector<Order> PlanResolutions(const Situation& s);

}  // namespace ostrel
