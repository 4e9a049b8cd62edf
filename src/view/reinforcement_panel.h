// The panel on the map picture that lists the side's arrived reinforcements.
#pragma once

#include "state/game.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

// The panel of ReinforcementList (the rules keep it current).
void ReinforcementPanel(const Game& game, const ScreenState& screen, Kit& kit);
// Where the panel stands on the screen: its counters' row at (x, y), w x h;
// the title bar and its close box lie in the 16 pixels above.
struct PanelPlace {
  int x = 0, y = 0, w = 0, h = 0;
};
PanelPlace ReinforcementPanelPlace(const Game& game, const ScreenState& screen);
// Scrolls the view as little as it takes to show the whole panel inside the
// map window (as far as the map allows).
void ScrollToReinforcementPanel(Game& game, ScreenState& screen);

}  // namespace ostrel
