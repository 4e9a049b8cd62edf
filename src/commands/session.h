// What the main loop and the commands work on: the game, the screen's own
// state, the kit and the player interface that the rules talk through.
#pragma once

#include <functional>

#include "state/game.h"
#include "state/player.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

struct Session {
  Game& game;
  ScreenState& screen;
  Kit& kit;
  Player& player;
  // Asked when the player has chosen QUIT: true keeps the program running
  // (a replay's own QUIT, after which the person takes over).
  std::function<bool()> quitGoesLive = nullptr;
  // Called after every pass of the main loop (play by e-mail hands over there).
  std::function<void(Session&)> afterPass = nullptr;
  // A network game: whether the side to move may act at this screen (map
  // clicks, the computer's actions, NEXT and UNDO), what it does with the
  // command of the pass before it runs, and whether a line being typed
  // takes the keys.
  std::function<bool()> mayAct = nullptr;
  std::function<void(Session&)> beforeCommand = nullptr;
  std::function<bool()> takesKeys = nullptr;
};

}  // namespace ostrel
