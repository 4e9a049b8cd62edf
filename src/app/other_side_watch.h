// Watches the actions applied to the game for those of the other side (the
// computer, the e-mail opponent's turn played again, a network peer): each
// goes into the game log in a player's words, stamped with the moment it
// was made, and the view follows it. Every action is passed on to the next
// observer (a game record, a turn file) as it came.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/kit.h"
#include "rules/action_observer.h"
#include "rules/action_story.h"

namespace ostrel {

class OtherSideWatch : public ActionObserver {
 public:
  OtherSideWatch(Kit& kit, ActionObserver* next) : kit_(kit), next_(next) {}

  // True while the side to move is the other side.
  std::function<bool(const Game&)> othersTurn;
  // The side whose person reads the log (-1: every unit named).
  std::function<int(const Game&)> reader;
  // Shows the hexes of an action (the view that follows).
  std::function<void(const std::vector<std::pair<int, int>>&)> follow;

  void Before(const Game& game) override;
  void After(const Game& game, const ActionOutcome& outcome) override;

 private:
  Kit& kit_;
  ActionObserver* next_;
  ActionStory story_;
  std::string stamp_;
  size_t mark_ = 0;  // the game log's place when the action began
  int depth_ = 0;  // nested actions: only the outermost is told
  bool watching_ = false;
};

}  // namespace ostrel
