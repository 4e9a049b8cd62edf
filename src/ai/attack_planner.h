// Chooses the turn's attacks: for every enemy stack within reach, the
// attackers that can stand next to it this turn and trace supply from
// there; each attack valued exactly over the die faces on the side's view
// and assigned attackers as a whole (the best group per target, best
// target first), not unit by unit.
#pragma once

#include <vector>

#include "ai/ai_random.h"
#include "ai/attack_forecast.h"
#include "ai/situation.h"

namespace ostrel {

struct PlannedAttack {
  int target = -1;  // hex number
  std::vector<AttackerSpot> attackers;
  AttackForecast forecast;
  long value = 0;  // forecast worth less supply and exposure, hundredths
  // What the forecast assumed: the defenders, their worth, the navy's fire.
  DefenderGuess defender;
  AttackWorth worth;
  bool fire = false;
};

// What one side's attacks are worth against the enemy stack `e`: by the
// defenders' nationality, and for the AXIS more when the stack stands in
// front of the Evacuate hexes.
AttackWorth WorthFor(const Situation& s, const EnemyStack& e);

// The defender as the side sees it, with `occupied` the own units per hex
// after the planned moves.
DefenderGuess GuessDefender(const Situation& s, const EnemyStack& e, const std::vector<int>& occupied);

// `occupied`: own units per hex as planned (updated with the attackers'
// moves); `used`: units already given an order; `random`: the side's own
// stream, which chooses among attacks nearly as good as the best (none:
// the best, first found among equals).
// `greedy` (the easy level): each target in turn, as it comes, attacked
// when worth it, not the best first.
std::vector<PlannedAttack> PlanAttacks(const Situation& s, std::vector<int>& occupied,
                                       std::vector<char>& used, AiRandom* random = nullptr,
                                       bool greedy = false);

}  // namespace ostrel
