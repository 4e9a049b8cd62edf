// How the computer's log lines name hexes and units: as the map and the
// counters show them.
#pragma once

#include <string>

#include "state/game.h"

namespace ostrel {

// The four-digit hex number the map shows for (column, row).
std::string HexName(const Game& game, int column, int row);
// The unit as its counter names it, e.g. "31/16".
std::string UnitLabel(const Game& game, int unit);

}  // namespace ostrel
