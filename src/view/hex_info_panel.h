#pragma once

#include "state/game.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

// The three-line hex information panel for the pointer at (mx, my), drawn
// when it rests on a hex of the map.
void HexInfoPanel(const Game& game, const ScreenState& screen, Kit& kit, int mx, int my);

}  // namespace ostrel
