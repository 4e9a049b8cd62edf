// The stack chooser on the screen: every unit of a hex in a row of
// counters beside the hex; a left click picks one, a right click cancels.
#pragma once

#include "state/game.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

struct PopupBox {
  int left = 0, top = 0, width = 0, height = 0;
};

// Where the chooser for `count` units stands beside the hex whose box
// origin is (hx, hy): right of it, or left when it would pass the map
// window's right edge; below, or above when it would pass its bottom.
PopupBox StackChooserBox(int hx, int hy, int count);
// The unit picked from `unit`'s hex, or -1.
int ChooseFromStackScreen(Game& game, const ScreenState& screen, Kit& kit, int count, int unit);

}  // namespace ostrel
