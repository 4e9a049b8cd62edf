// The scenario readers. A fault in a file gives a message naming the file
// and what is wrong in *error and returns false; a failed reader leaves
// the state as it was.
#pragma once

#include <string>

#include "state/game.h"
#include "state/player.h"
#include "platform/kit.h"

namespace ostrel {

// ScenarioBase + ".CRT"; a missing file is not an error (message, empty tables).
bool LoadCrtFile(Game& game, Player& player, std::string* error);
// ScenarioBase + ".bin", the four pictures, the arrows and ".PAL".
bool LoadMap(Game& game, Kit& kit, Player& player, std::string* error);
// ScenarioBase + ".csv"; also sets palette entries 191..200.
bool LoadUnitList(Game& game, Kit& kit, std::string* error);

}  // namespace ostrel
