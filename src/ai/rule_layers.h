// The rules' own layers a planner reads for one unit, from a const game:
// where it can move, and whether it could declare an attack from where it
// stands.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/hex_grid.h"
#include "state/game.h"

namespace ostrel {

// The unit's reach as its selection would show it, flat on `grid` (-1
// where it cannot go).
std::vector<int16_t> UnitReach(const Game& game, const HexGrid& grid, int unit);
// The unit's attack supply from its hex, as a declaration traces it.
bool AttackSupplied(const Game& game, int unit);

}  // namespace ostrel
