// The scroll bars: a left click beside the thumb moves the view offset.
#pragma once

#include "state/game.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

// The two tracks with their thumbs.
void DrawScrollBars(const Game& game, const ScreenState& screen, Kit& kit);
// Left button alone on a scroll bar moves the view offset.
void ScrollBarClick(Game& game, ScreenState& screen, int mx, int my, int buttons);

}  // namespace ostrel
