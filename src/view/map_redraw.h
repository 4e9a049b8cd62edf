#pragma once

#include "state/game.h"
#include "platform/kit.h"

namespace ostrel {

// Rebuilds the whole screen on the hidden page, then shows it.
void MapRedraw(const Game& game, Kit& kit);
void Minimap(const Game& game, Kit& kit);

}  // namespace ostrel
