// The phase of a player turn and the step within it, as Game::Phase and
// Game::ActionIndex hold them (and the saved game stores them).
#pragma once

#include <cstdint>

namespace ostrel {

// kPhaseNoGame is the value before the first game; advancing from it sets
// up a new game. kPhaseTurnEnd exists only inside AdvancePhase, which hands
// the turn to the other player in their Reinforcements phase.
enum PhaseCode : int16_t {
  kPhaseNoGame = 0,
  kPhaseReinforcements = 1,
  kPhaseMovement = 2,
  kPhaseCombat = 3,
  kPhaseExploitation = 4,
  kPhaseTurnEnd = 5,
};

// Within a phase: first a unit is chosen, then the hex it goes to.
enum ActionCode : int16_t { kActionSelectUnit = 1, kActionSelectHex = 2 };

}  // namespace ostrel
