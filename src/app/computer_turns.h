// The computer's turns in the main loop: while the side to move is played
// by the computer, each pass of the loop may carry out one of its actions,
// after a pause since the last, so the person watches them one at a time
// while the loop keeps drawing, reading keys and opening menus. In the
// live window the side thinks on a copy of the game, apart from the loop;
// under a script or a replay it thinks at once, so that they replay alike.
#pragma once

#include <future>
#include <memory>
#include <string>

#include "ai/side_controller.h"
#include "ai/turn_driver.h"
#include "commands/session.h"
#include "scenario/game_state.h"

namespace ostrel {

class ComputerTurns {
 public:
  // kind: the controller that plays the computer's sides ("ai", at the
  // game's ComputerLevel, a level of its own, or "pass" and "random" to try
  // the game out); thinkApart: think while the loop goes on (the window).
  ComputerTurns(int delayMs, std::string kind, bool thinkApart = false)
      : delayMs_(delayMs), kind_(std::move(kind)), thinkApart_(thinkApart) {}
  ~ComputerTurns() { Settle(); }

  // The side to move is the computer's and one of its phases is under way.
  static bool ComputersTurn(const Game& game, const ScreenState& screen);
  // One action when the side has thought it out and the pause since the
  // last is over: made, logged ("ai: ..."), redrawn.
  void Pass(Session& session);
  // A new game or a loaded one: the sides start thinking afresh.
  void Reset();
  // Told of every action the computer's sides apply, with its outcome.
  void SetHook(ActionHook hook) { driver_.onApplied = std::move(hook); }

 private:
  SideController& SideFor(const Game& game, const ScreenState& screen, int side);
  // Starts the side's thinking on a copy of the game.
  void Think(const Game& game, SideController& side);
  // Waits for a thought under way and forgets it.
  void Settle();

  int delayMs_;
  std::string kind_;
  bool thinkApart_;
  std::unique_ptr<SideController> sides_[2];  // by SideToMove value, made when first needed
  std::string madeAt_;  // the level the sides were made at
  TurnDriver driver_;
  double lastAction_ = -1e9;
  int lastTurn_ = 0;
  // The thought under way: the game it was thought on (its state hash) and
  // the side thinking.
  std::future<AiChoice> thought_;
  Sha256Digest thoughtOn_{};
  SideController* thinker_ = nullptr;
};

}  // namespace ostrel
