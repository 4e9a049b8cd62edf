// The small map of the whole island in the top right corner, with the frame
// of the part seen in the map window.
#pragma once

#include "state/game.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

void Minimap(const Game& game, const ScreenState& screen, Kit& kit);
// A left click on the minimap (while it is shown) centres the map window on
// that point of the map, as far as the map allows; true when it was one.
bool MinimapClick(Game& game, ScreenState& screen, int mx, int my, int buttons);

}  // namespace ostrel
