// The number printed on a hex, as the map's grid parameters give it.
#pragma once

#include <string>

#include "state/game.h"

namespace ostrel {

// Always four characters.
std::string HexLabel(const Game& game, int column, int row);

}  // namespace ostrel
