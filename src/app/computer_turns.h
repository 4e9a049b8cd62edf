// The computer's turns in the main loop: while the side to move is played
// by the computer, each pass of the loop may make one of its actions, after
// a pause since the last, so the person watches them one at a time while the
// loop keeps reading keys and menus.
#pragma once

#include <memory>
#include <string>

#include "ai/phase_guard.h"
#include "ai/side_controller.h"
#include "commands/session.h"

namespace ostrel {

class ComputerTurns {
 public:
  // kind: the controller that plays the computer's sides ("ai", at the
  // screen's ComputerLevel, a level of its own, or "pass" and "random" to try
  // the game out).
  ComputerTurns(int delayMs, std::string kind) : delayMs_(delayMs), kind_(std::move(kind)) {}

  // The side to move is the computer's and one of its phases is under way.
  static bool ComputersTurn(const Game& game, const ScreenState& screen);
  // One action when the pause since the last is over: made, logged
  // ("ai: ..."), redrawn.
  void Pass(Session& session);
  // A new game or a loaded one: the sides start thinking afresh.
  void Reset();

 private:
  SideController& SideFor(const Game& game, const ScreenState& screen, int side);

  int delayMs_;
  std::string kind_;
  std::unique_ptr<SideController> sides_[2];  // by SideToMove value, made when first needed
  std::string madeAt_;  // the level the sides were made at
  PhaseGuard guard_;
  double lastAction_ = -1e9;
  int lastTurn_ = 0;
};

}  // namespace ostrel
