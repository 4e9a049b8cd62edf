// Saving and loading the game in ScenarioBase + ".sav" (saved_game_format.h
// has the layout).
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "state/game.h"
#include "state/player.h"
#include "state/screen_state.h"

namespace ostrel {

// Asks first in the opening AXIS Movement phase; writes the file so that a
// failed save leaves the previous one intact. False when not saved.
bool SaveGame(Game& game, const ScreenState& screen, Player& player);
// Asks, reads and checks the whole file, and only then replaces the game;
// false when it did not. The caller rebuilds what follows from the state
// (the derived layers, the menus).
bool LoadGame(Game& game, ScreenState& screen, Player& player);

// Writes `bytes` to path + ".tmp" and renames it to `path` when complete;
// `beforeRename` (tests) runs between the two and may throw.
bool WriteFileReplacing(const std::string& path, const std::vector<uint8_t>& bytes,
                        std::string* error,
                        const std::function<void()>& beforeRename = nullptr);

}  // namespace ostrel
