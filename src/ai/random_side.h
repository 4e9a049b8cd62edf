// The side that acts at random: legal-looking actions of the phase (select
// its own units, move to reachable hexes, attack adjacent enemies, set
// postures, resolve the declared attacks with a random choice, land
// reinforcements on random candidate hexes), a bounded number per phase,
// then the end of the phase. The rules decide what each action does; a
// refused one counts as one.
#pragma once

#include <vector>

#include "ai/ai_random.h"
#include "ai/side_controller.h"

namespace ostrel {

class RandomSide : public SideController {
 public:
  // Actions per phase before the phase is ended.
  static constexpr int kReinforcementClicks = 12;
  static constexpr int kMovementClicks = 40;
  static constexpr int kExploitationClicks = 16;

  RandomSide(int side, uint32_t seed) : side_(side), seed_(seed), random_(seed, side) {}
  AiChoice Decide(const Game& game) override;
  bool Decides() const override { return true; }
  // Its line is logged whatever the rules made of the action.
  std::string Applied(const Game&, const AiChoice& choice, const ActionOutcome&) override {
    return choice.line;
  }
  const char* Kind() const override { return "random"; }

 private:
  int Pick(const std::vector<int>& items) { return items[size_t(random_.Below(int(items.size())))]; }
  AiChoice Reinforce(const Game& game);
  AiChoice Moves(const Game& game, bool exploitation, int limit);
  AiChoice Combat(const Game& game);
  AiChoice SelectAny(const Game& game);
  AiChoice MoveSelected(const Game& game, bool exploitation);
  AiChoice Act(Action action, const std::string& text) const;

  int side_;
  uint32_t seed_;
  AiRandom random_;    // drawn afresh for each phase
  int phaseKey_ = -1;  // the turn, phase and side the action count belongs to
  int clicks_ = 0;
};

}  // namespace ostrel
