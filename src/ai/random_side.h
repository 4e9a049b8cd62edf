// The side that clicks at random: legal-looking clicks of the phase (its
// own units, reachable hexes, adjacent enemies, postures, the declared
// attacks resolved with a random choice, reinforcements landed on random
// candidate hexes), a bounded number per phase, then the end of the phase.
// The rules decide what each click does; a refused click counts as one.
#pragma once

#include <vector>

#include "ai/ai_random.h"
#include "ai/answering_player.h"
#include "ai/side_controller.h"

namespace ostrel {

class RandomSide : public SideController {
 public:
  // Clicks per phase before the phase is ended.
  static constexpr int kReinforcementClicks = 12;
  static constexpr int kMovementClicks = 40;
  static constexpr int kExploitationClicks = 16;

  RandomSide(int side, uint32_t seed) : side_(side), random_(seed, side) {}
  AiAction Step(Game& game, Player& screen) override;
  const char* Kind() const override { return "random"; }

 private:
  int Pick(const std::vector<int>& items) { return items[size_t(random_.Below(int(items.size())))]; }
  AiAction Reinforce(Game& game, AnsweringPlayer& player);
  AiAction Movement(Game& game, AnsweringPlayer& player);
  AiAction Combat(Game& game, AnsweringPlayer& player);
  AiAction Exploitation(Game& game, AnsweringPlayer& player);
  AiAction SelectAny(Game& game, AnsweringPlayer& player, bool exploitation);
  AiAction MoveSelected(Game& game, AnsweringPlayer& player, bool exploitation);

  int side_;
  AiRandom random_;
  int phaseKey_ = -1;  // the turn, phase and side the click count belongs to
  int clicks_ = 0;
};

}  // namespace ostrel
