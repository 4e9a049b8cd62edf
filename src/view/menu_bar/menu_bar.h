// The menu titles along the top line of the screen.
#pragma once

#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

void DrawMenuBar(const ScreenState& screen, Kit& kit);

}  // namespace ostrel
