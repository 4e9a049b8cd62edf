/*
 * Declares a palette editor that works on the game and the kit.
 */
#pragma once

#include "core/state/game.h"
#include "platform/kit.h"

namespace ostrel {

void PaletteEditor(Game& game, Kit& kit);

}  // namespace ostrel
