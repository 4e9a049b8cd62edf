// A network game in the running program (--host, --join): the network game
// made when the scenario is loaded, in place of the credits, and wired into
// the main loop's pass.
#pragma once

#include <memory>

#include "app/command_line.h"
#include "app/program.h"
#include "net/net_game.h"
#include "net/net_screen.h"

namespace ostrel {

class NetPlay : public ActionObserver {
 public:
  // pauseMs: the pause between two of the opponent's actions.
  NetPlay(const CommandLine& cl, int pauseMs);
  void Wire(ProgramHooks& hooks);
  // The network game goes on (or has not begun).
  bool Running() const;
  // Connected and caught up: the game is being played.
  bool UnderWay() const;
  // The action observer: the network's, and the one the hooks had before
  // (a game record).
  void Before(const Game& game) override {
    if (screen_) screen_->Before(game);
    if (also_) also_->Before(game);
  }
  void After(const Game& game, const ActionOutcome& outcome) override {
    if (screen_) screen_->After(game, outcome);
    if (also_) also_->After(game, outcome);
  }

 private:
  void Start(Session& s);

  NetOptions options_;
  bool computerPlays_ = false;
  ActionObserver* also_ = nullptr;
  std::unique_ptr<NetScreen> screen_;
  std::unique_ptr<NetGame> net_;
};

}  // namespace ostrel
