// The other side's actions in words a player reads, for the game log:
// "AXIS moves 31/16 from 1110 to 1210", "ALLIED attacks 1311 (T23, T46) at
// 3-1: D1, attacker loses 1 CP". One describer for every front end that
// applies the other side's actions (the computer, the e-mail opponent's
// turn, a network peer): told the game before each action and the game
// after it with the outcome, it gives the line.
//
// It tells the reader no more than the map shows them: a unit of the
// reader's side is always named; one of the other side only while the
// reader sees its counter in full (engaged this turn or the last), else it
// is "a unit".
#pragma once

#include <array>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "rules/actions.h"
#include "rules/combat_result.h"
#include "state/game.h"

namespace ostrel {

class ActionStory {
 public:
  // The reader: the side whose person reads the log (kAxis, kAllied; -1:
  // no one's in particular, every unit named).
  explicit ActionStory(int reader = -1) : reader_(reader) {}
  void SetReader(int reader) { reader_ = reader; }

  // The game as it stands before the next action.
  void Before(const Game& game);
  // The line for an action applied since Before (empty for a refused one,
  // and for the steps on the way that change nothing a player sees: a
  // selection made or dropped, a reinforcement picked or dropped). `combat`:
  // what a ResolveCombat came to.
  std::string Describe(const Game& after, const ActionOutcome& outcome,
                       const std::optional<CombatResult>& combat = std::nullopt) const;
  // The hexes the action took place on, the one it ended on last (a move:
  // from, to; a combat: the attackers', then the defender's), for a view
  // that follows it; none for an action that changed nothing on the map.
  std::vector<std::pair<int, int>> Places(const Game& after, const ActionOutcome& outcome) const;

 private:
  std::string Named(const Game& after, int unit) const;
  std::string Hex(const Game& game, int column, int row) const;

  int reader_ = -1;
  int side_ = 0, phase_ = 0;
  std::array<UnitRecord, kMaxUnits + 1> units_{};
  std::array<std::array<int16_t, 3>, kMaxUnits + 1> orders_{};
};

}  // namespace ostrel
