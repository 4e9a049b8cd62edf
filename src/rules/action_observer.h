// Who watches the actions applied to a game: a game record, a turn file, a
// network peer. ApplyAction tells the observer the Player gives it (see
// Player::Observer) before and after every action, nested ones included;
// the observer keeps the outermost.
#pragma once

#include "rules/actions.h"

namespace ostrel {

class ActionObserver {
 public:
  virtual ~ActionObserver() = default;
  virtual void Before(const Game& game) = 0;
  // Refused actions too (`outcome.done` false): the game is unchanged.
  virtual void After(const Game& game, const ActionOutcome& outcome) = 0;
};

}  // namespace ostrel
