// Carries out a plan's orders (moves, attack declarations, evacuations,
// postures) one action at a time: a unit is selected, then moved, sent to
// attack or taken off; an order that can no longer be carried out (a hex out
// of reach, a target no longer adjacent, a declaration out of supply) is
// dropped.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "ai/lookahead/apply_action.h"
#include "ai/orders.h"
#include "rules/actions.h"
#include "state/game.h"
#include "state/player.h"

namespace ostrel {

class OrderRunner {
 public:
  void Add(const std::vector<Order>& orders) { orders_.insert(orders_.end(), orders.begin(), orders.end()); }
  bool Empty() const { return orders_.empty(); }
  void Clear() { orders_.clear(); }

  // Applies the next action; false when the orders are used up. `line` gets
  // the log text of what was done (empty for an action refused); `hook`,
  // when set, is told of the action.
  bool Step(Game& game, Player& screen, std::string& line, const AppliedHook& hook = {});
  // Every order at once (on a copy of the game).
  void RunAll(Game& game, Player& screen);

 private:
  // The action the front order needs next, or nothing when it is finished.
  std::optional<Action> Next(const Game& game, const Order& o) const;
  std::string Describe(const Game& before, const Action& a, const Order& o) const;

  std::deque<Order> orders_;
};

}  // namespace ostrel
