// The game as one side may assume it: a copy in which every enemy unit the
// side cannot see is replaced by what its view assumes. Each hidden stack
// becomes one stand-in of the view's estimated strength (the armour mark, a
// remembered coastal unit and the counter's nationality kept); a shown
// stack keeps its top counter, the units under it replaced by stand-ins of
// the estimate's remainder. The look-ahead plays forward only on such copies.
#pragma once

#include "ai/side_view.h"
#include "state/game.h"

namespace ostrel {

// `game` with StackMap and TopUnitMap current; the copy's maps are rebuilt.
Game ViewCopy(const Game& game, int side, const SightMemory& memory);

}  // namespace ostrel
