// The computer player of one side: plans each phase once from what the
// side can see, then makes one action per Step through the rules' own
// entry points (select, move, evacuate, declare, posture, resolve, land,
// next phase), answering the dialogs itself.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "ai/ai_level.h"
#include "ai/ai_random.h"
#include "ai/answering_player.h"
#include "ai/orders.h"
#include "ai/side_controller.h"
#include "ai/side_view.h"
#include "ai/situation.h"

namespace ostrel {

class ComputerSide : public SideController {
 public:
  ComputerSide(int side, uint32_t seed, AiLevel level = kDefaultLevel);
  AiAction Step(Game& game, Player& screen) override;
  const char* Kind() const override { return LevelName(level_); }

 private:
  // Plans the next stage of the phase; false when the phase is done.
  bool PlanNext(Game& game);
  void PlanAttacksAndMoves(const Situation& s, std::vector<int>& occupied, std::vector<int>& strengthAt,
                           std::vector<char>& used);
  // One action for the order at the front; kIdle when it cannot be done
  // (the order is then dropped).
  AiAction Execute(Game& game, AnsweringPlayer& p, Order& o, bool& finished);
  AiAction SelectUnit(Game& game, AnsweringPlayer& p, int unit);
  int MoveTarget(const Game& game, const Order& o, bool selected) const;
  AiAction Resolve(Game& game, AnsweringPlayer& p, const Order& o);
  AiAction Land(Game& game, AnsweringPlayer& p, const Order& o);
  AiAction Acted(const std::string& text) const;
  std::string Name() const;
  void Answer(AnsweringPlayer& p);

  int side_;
  uint32_t seed_;
  AiLevel level_;
  AiRandom random_;
  SideMemory memory_;
  int planTurn_ = -1, planPhase_ = -1;
  int stage_ = 0;
  std::vector<char> tried_ = std::vector<char>(size_t(kMaxUnits + 1), 0);
  // Answers for the questions of the rule call under way.
  int combatChoice_ = 2;
  bool fireNavy_ = false;
  int stackPick_ = -1, posture_ = -1;
  std::deque<Order> orders_;
};

}  // namespace ostrel
