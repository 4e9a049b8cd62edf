/*
 * Edits the game's hex-numbering values in place from the keyboard, with Cancel putting back the
 * old ones.
 */
#pragma once

#include "state/game.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

void CoordinateEditor(Game& game, const ScreenState& screen, Kit& kit);

}  // namespace ostrel
