// The one loop step that drives a computer-played side, shared by the
// window, self-play and the tests: the side decides, the rules apply, the
// line is logged ("ai: SIDE ... [LEVEL]"), every applied action is told to
// the hook (onApplied), and a side that idles on its own turn or never ends a
// phase has the phase ended for it.
#pragma once

#include <functional>
#include <string>

#include "ai/phase_guard.h"
#include "ai/side_controller.h"

namespace ostrel {

class TurnDriver {
 public:
  struct Result {
    AiAction action;
    bool forced = false;  // the phase was ended for the side
  };

  std::function<void(const std::string&)> log;  // each "ai: ..." line
  ActionHook onApplied;                          // each action applied, with its outcome

  // Decides and applies until a logged action or the end of the phase.
  Result Step(Game& game, Player& screen, SideController& side);
  // Applies a choice `side` made (apart, on a copy) of this game as it
  // stands; a silent one (a step on the way) comes back with an empty line.
  Result Carry(Game& game, Player& screen, SideController& side, const AiChoice& choice);

 private:
  Result Finish(Game& game, Player& screen, SideController& side, const AiAction& action);
  PhaseGuard guard_;
};

}  // namespace ostrel
