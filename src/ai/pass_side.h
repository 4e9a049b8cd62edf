// The baseline that ends every phase at once.
#pragma once

#include "ai/side_controller.h"
#include "rules/actions.h"  // before the EndPhase below, which hides the action's name

namespace ostrel {

class PassSide : public SideController {
 public:
  explicit PassSide(int side) : side_(side) {}
  AiChoice Decide(const Game& game) override;
  bool Decides() const override { return true; }
  // The phase is ended whatever came of it (a refusal would only repeat).
  std::string Applied(const Game&, const AiChoice& choice, const ActionOutcome&) override {
    return choice.line;
  }
  const char* Kind() const override { return "pass"; }

 private:
  int side_;
};

}  // namespace ostrel
