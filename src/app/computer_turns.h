// The computer's turns in the main loop: while the side to move is played
// by the computer, each pass of the loop may carry out one of its actions,
// after a pause since the last, so the person watches them one at a time
// while the loop keeps drawing, reading keys and opening menus. In the
// live window the side thinks on a copy of the game, apart from the loop;
// under a script or a replay it thinks at once, so that they replay alike.
#pragma once

#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
  // What the computer remembers of the side as text ("" when it never
  // played the side), and that memory taken back: the side, when it is
  // next made at the same kind, starts from it (play by e-mail, each turn a
  // program of its own). Recall is false with the fault, nothing taken.
  std::string MemoryOf(int side);
  bool Recall(const Game& game, int side, const std::string& text, std::string* fault);

 private:
  SideController& SideFor(const Game& game, const ScreenState& screen, int side);
  // Starts the side's thinking on a copy of the game.
  void Think(const Game& game, SideController& side);
  // Waits for a thought under way and forgets it.
  void Settle();
  // Forgets the sides (a memory taken back is kept for them).
  void DropSides();

  int delayMs_;
  std::string kind_;
  bool thinkApart_;
  std::unique_ptr<SideController> sides_[2];  // by SideToMove value, made when first needed
  std::string madeAt_;  // the level the sides were made at
  // A memory taken back for a side not made yet.
  struct Recalled {
    std::string kind, text;
    std::vector<SideMemory> memories;
  };
  std::optional<Recalled> recalled_[2];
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
