// The view that follows the other side: scrolled as little as it takes for
// the hexes of an action to stand inside the map window.
#pragma once

#include <utility>
#include <vector>

#include "state/game.h"
#include "state/screen_state.h"

namespace ostrel {

using HexList = std::vector<std::pair<int, int>>;  // (column, row) each

// What is shown of a hex, around its origin: a stack's counters (up to 4
// pixels up and right of it, 46 x 48 pixels) and a few pixels more.
constexpr int kFollowLeft = 4, kFollowTop = 8, kFollowRight = 54, kFollowBottom = 52;

// Scrolls so that the counters on every hex of `hexes` are inside the map
// window, moving the view as little as it takes and no further than the map
// allows; when they can not all be shown at once, the last hex is (it is
// where the action ends). True when the view moved.
bool ScrollToShowHexes(const Game& game, ScreenState& screen, const HexList& hexes);

}  // namespace ostrel
