// The posture menu on the screen: the four postures in a box above or
// below the unit's hex, the current one reversed.
#pragma once

#include "state/game.h"
#include "state/screen_state.h"
#include "view/stack_chooser.h"
#include "platform/kit.h"

namespace ostrel {

// Right of the hex whose box origin is (hx, hy), or left when it would pass
// the map window's right edge; above it, or below when it would pass the
// window's top.
PopupBox PostureMenuBox(int hx, int hy);
// The posture chosen for `unit` (0..3), or -1 when cancelled. The game is
// left as it is: the rule gives the posture to the hex. The panel drawn on
// closing already shows it.
int PostureMenuScreen(const Game& game, const ScreenState& screen, Kit& kit, int unit);

}  // namespace ostrel
