#pragma once

#include "state/game.h"
#include "platform/kit.h"

namespace ostrel {

void CoordinateEditor(Game& game, Kit& kit);

}  // namespace ostrel
