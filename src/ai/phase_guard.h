// Keeps a computer-controlled side that stops acting from holding the game:
// a side that has nothing to do on its own turn (an idle step), or that
// takes more steps in one phase than any sound plan needs, has that phase
// ended for it.
#pragma once

#include "ai/side_controller.h"

namespace ostrel {

class PhaseGuard {
 public:
  static constexpr int kStepsPerPhase = 2000;

  // Counts the step the side to move just took; true when its phase is to
  // be ended for it.
  bool Overrun(const Game& game, const AiAction& action) {
    const int key = (game.Turn * 2 + (game.SideToMove == kAllied ? 0 : 1)) * 8 + game.Phase;
    if (key != key_) {
      key_ = key;
      steps_ = 0;
    }
    return action.kind == AiAction::kIdle || ++steps_ > kStepsPerPhase;
  }

 private:
  int key_ = -1;
  int steps_ = 0;
};

}  // namespace ostrel
