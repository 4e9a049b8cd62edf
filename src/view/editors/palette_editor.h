/*
 * Lets the player change map colours with the mouse and save, cancel or keep them unsaved.
 */
#pragma once

#include "state/game.h"
#include "platform/kit.h"

namespace ostrel {

void PaletteEditor(Game& game, Kit& kit);

}  // namespace ostrel
