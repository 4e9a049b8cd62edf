// What the main loop and the commands work on: the game, the kit and the
// player interface that the rules talk through.
#pragma once

#include "state/game.h"
#include "state/player.h"
#include "platform/kit.h"

namespace ostrel {

struct Session {
  Game& game;
  Kit& kit;
  Player& player;
};

}  // namespace ostrel
