// The game state as JSON, with the state's own names: what the script
// backend's `dump FILE` step writes.
#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "state/game.h"

namespace ostrel {

nlohmann::json StateDump(const Game& game);
// False with a message when the file cannot be written.
bool WriteStateDump(const Game& game, const std::string& path, std::string* error);

}  // namespace ostrel
