// The computer player of one side: plans each phase from what the side can
// see, then chooses one action at a time for the plan's orders (select,
// move, evacuate, declare, posture, resolve, pick and land, end the phase),
// every answer to the rules' questions given in the action.
#pragma once

#include <cstdint>
#include <deque>
#include <string>

#include "ai/ai_level.h"
#include "ai/ai_random.h"
#include "ai/orders.h"
#include "ai/side_controller.h"
#include "ai/side_view.h"
#include "ai/situation.h"

namespace ostrel {

class ComputerSide : public SideController {
 public:
  ComputerSide(int side, uint32_t seed, AiLevel level = kDefaultLevel);
  AiChoice Decide(const Game& game) override;
  bool Decides() const override { return true; }
  std::string Applied(const Game& game, const AiChoice& choice, const ActionOutcome& outcome) override;
  const char* Kind() const override { return LevelName(level_); }
  std::vector<SideMemory*> Memories() override { return {&memory_}; }

 private:
  // What the pending choice does for the order at the front.
  enum class Pending { kNone, kDrop, kSelect, kAct, kPick, kLand, kUnpick, kResolve, kEnd };

  void StartPhase(const Game& game);
  // Plans the next stage of the phase; false when the phase is done.
  bool PlanNext(const Game& game);
  void PlanAttacksAndMoves(const Situation& s, std::vector<int>& occupied, std::vector<int>& strengthAt,
                           std::vector<char>& used);
  // The next choice for the order; kNothing when it cannot be carried out
  // (the order is then dropped).
  AiChoice Next(const Game& game, const Order& o);
  AiChoice ForUnit(const Game& game, const Order& o);
  AiChoice Act(const Game& game, const Order& o);
  AiChoice Resolve(const Game& game, const Order& o);
  std::string Summary(const Game& game, const Order& o) const;
  AiChoice Land(const Game& game, const Order& o);
  int MoveTarget(const Game& game, const Order& o, bool selected) const;
  AiChoice Choice(Pending step, Action action, const std::string& text);
  std::string Name() const;

  int side_;
  uint32_t seed_;
  AiLevel level_;
  AiRandom random_;
  SideMemory memory_;
  int planTurn_ = -1, planPhase_ = -1;
  int streamKey_ = -1;  // the turn and phase random_ was drawn for
  int stage_ = 0;
  std::vector<char> tried_ = std::vector<char>(size_t(kMaxUnits + 1), 0);
  std::deque<Order> orders_;
  Pending pending_ = Pending::kNone;
  std::string refusedLine_;  // the line of a refused declaration
  int navyTarget_ = -1;      // the hex the turn's plan gave the navy's fire
};

}  // namespace ostrel
