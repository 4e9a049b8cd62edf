// Enemy zones of control.
#pragma once

#include "state/game.h"

namespace ostrel {

// ZocMap: -1 on each hex in a zone of control of `side`'s enemies, 0 elsewhere.
void BuildZoc(Game& game, int side);

}  // namespace ostrel
