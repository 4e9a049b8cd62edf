// The look-ahead's candidate plans for the attacks and moves of a Movement
// phase, made of the normal planner's pieces: the planned attacks, all or
// some (each of the weaker ones left out in turn, or none at all), the
// moves of the other units after them, the same planned with the enemy's
// threat weighed more (a held line) or less (a bold and a bolder one), and
// for the AXIS late in the game an evacuation that sets off sooner; and for
// an Exploitation phase its moves, held, bold, or none.
#pragma once

#include <string>
#include <vector>

#include "ai/ai_random.h"
#include "ai/orders.h"
#include "ai/side_view.h"
#include "ai/situation.h"

namespace ostrel {

struct Candidate {
  std::string name;           // for the log: "all attacks", "without 1712", ...
  std::vector<Order> orders;  // attack moves and declarations, then the other moves
  std::vector<int> objective; // the units' objectives this plan keeps (SideMemory::objective)
  AiRandom random{0, 0};      // the move planner's stream after the plan
  std::vector<int> departed;  // AXIS units it sets off for the Evacuate hexes ahead of the schedule
};

// At most `most` candidates, the normal planner's own plan first. `random`
// is the stream the normal planner would use; `salt` tells the variants'
// own streams apart.
std::vector<Candidate> MakeCandidates(const Situation& s, const SideMemory& memory,
                                      const AiRandom& random, uint32_t salt, int most);

// The Exploitation phase's: the normal planner's moves first, the same
// with the threat weighed more or less, and staying put.
std::vector<Candidate> MakeExploitationCandidates(const Situation& s, const SideMemory& memory,
                                                  const AiRandom& random, uint32_t salt);

}  // namespace ostrel
