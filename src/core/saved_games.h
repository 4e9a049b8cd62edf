// The saved game ScenarioBase + ".sav": 128-byte records, 32 data bytes.
#pragma once

#include <string>

#include "core/state/game.h"
#include "core/state/player.h"

namespace ostrel {

void SaveGame(Game& game, Player& player);
void LoadGame(Game& game, Player& player);

}  // namespace ostrel
