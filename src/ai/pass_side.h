// The side that never acts: it ends every phase at once.
#pragma once

#include "ai/side_controller.h"
#include "rules/actions.h"  // before the EndPhase below, which hides the action's name

namespace ostrel {

class PassSide : public SideController {
 public:
  explicit PassSide(int side) : side_(side) {}
  AiAction Step(Game& game, Player& screen) override;
  const char* Kind() const override { return "pass"; }

 private:
  int side_;
};

// Ends the phase of the side to move as the NextPhase command does, with
// the phase-end questions answered; the action to report.
AiAction EndPhase(Game& game, Player& screen);

}  // namespace ostrel
