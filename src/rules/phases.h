// The sequence of play: phases, turns, hand-over and hotseat.
#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// The turn-2 question's button that turns the hotseat hand-over on.
inline constexpr const char* kHotseatOnButton = "Hotseat ON";

// From one phase to the next, or from no game (kPhaseNoGame) to a new one;
// an empty Combat or Reinforcements phase is skipped, and a warning may keep
// the player in the phase.
// (The action EndPhase does the same with answers to the questions.)
void AdvancePhase(Game& game, Player& player);
// The turn change that an end-of-game choice of NEW GAME stopped, finished
// when the new game could not start (EndOfGameChoice).
void FinishTurnChange(Game& game, Player& player);

}  // namespace ostrel
