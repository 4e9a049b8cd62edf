// The map reader: map data, the four pictures, the arrow images and the
// palette.
#pragma once

#include <string>

#include "state/game.h"
#include "state/player.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

// ScenarioBase + ".bin", the four pictures, the arrows and ".PAL" (the
// switches, the view limits, the picture stores and the arrows go to the
// screen). A fault
// in a file gives a message naming the file and what is wrong in *error and
// returns false; everything is checked and loaded before the game changes.
bool LoadMap(Game& game, ScreenState& screen, Kit& kit, Player& player, std::string* error);

}  // namespace ostrel
