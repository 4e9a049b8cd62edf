// The game state as JSON, with the state's own names, and the screen's
// switches, view offset and menu labels: what the script backend's
// `dump FILE` step writes.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "state/game.h"
#include "state/screen_state.h"

namespace ostrel {

nlohmann::json StateDump(const Game& game, const ScreenState& screen);
// False with a message when the file cannot be written.
bool WriteStateDump(const Game& game, const ScreenState& screen, const std::string& path,
                    std::string* error);

}  // namespace ostrel
