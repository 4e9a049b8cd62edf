// The whole program on a kit: start-up, a new game, the credits, the main
// loop until the player quits, and the shutdown. Returns the exit status.
#pragma once

#include <functional>
#include <string>

#include "state/game.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

struct Session;
class ActionObserver;  // rules/action_observer.h
class ComputerTurns;   // app/computer_turns.h

// What the command line adds to a plain run.
struct ProgramHooks {
  // See Session::quitGoesLive and Session::afterPass.
  std::function<bool()> quitGoesLive;
  std::function<void(Session&)> afterPass;
  // Replaces the credits after the new game is set up: a game taken over
  // from a turn file puts its position in place.
  std::function<void(Session&)> startGame;
  // Told of every action applied (a game record, a turn file); none when null.
  ActionObserver* observer = nullptr;
  // True while the side to move is played from elsewhere (the e-mail
  // opponent's turn played again, a network peer): its actions go into the
  // game log and the view follows them, as the computer's do.
  std::function<bool()> othersTurn;
  // See Session::mayAct, beforeCommand and takesKeys (a network game).
  std::function<bool()> mayAct;
  std::function<void(Session&)> beforeCommand;
  std::function<bool()> takesKeys;
  // The computer thinks while the main loop goes on drawing and reading
  // keys (the live window); otherwise at once, so that scripts and
  // replays see its actions at the same polls every time.
  bool computerThinksApart = false;
  // Given the computer's sides once they are made (play by e-mail keeps
  // their memory from one turn to the next).
  std::function<void(ComputerTurns&)> computerMade;
};

// aiDelayMs: the pause after each action of a side the computer plays;
// aiKind: the controller that plays it ("ai", a level, "pass" or "random").
int RunProgram(Game& game, ScreenState& screen, Kit& kit, int aiDelayMs = 0,
               const std::string& aiKind = "ai", const ProgramHooks& hooks = {});

}  // namespace ostrel
