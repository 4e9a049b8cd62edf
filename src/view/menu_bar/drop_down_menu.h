// The open menu: follows the pointer and the arrow keys, drawn complete on
// the hidden page each time, and the screen put back exactly when it closes.
#pragma once

#include <string>

#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

// command holds " 1" .. " 5" on entry; the chosen code or "" on return.
void DropDownMenu(ScreenState& screen, Kit& kit, std::string& command);

}  // namespace ostrel
