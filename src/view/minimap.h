// The small map of the whole island in the top right corner, with the frame
// of the part seen in the map window.
#pragma once

#include "state/game.h"
#include "platform/kit.h"

namespace ostrel {

void Minimap(const Game& game, Kit& kit);

}  // namespace ostrel
