// Enemy zones of control.
#pragma once

#include "state/game.h"

namespace ostrel {

// -1 on each hex in a zone of control of `side`'s enemies, 0 elsewhere.
Layer ZocOf(const Game& game, int side);
// ZocMap = ZocOf(game, side).
void BuildZoc(Game& game, int side);

}  // namespace ostrel
