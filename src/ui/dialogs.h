// Modal dialogs, message boxes and the input helpers every part uses.
#pragma once

#include <string>
#include <vector>

#include "platform/kit.h"

namespace ostrel {

// lines[0] is line 1, buttons[0] is button 1; returns 1..buttons.size().
int ButtonDialog(Kit& kit, const std::vector<std::string>& lines,
                 const std::vector<std::string>& buttons);
void MessageBox(Kit& kit, const std::string& text, int seconds);
// Until a key or a click and release; leaves the key buffer empty.
void WaitForInput(Kit& kit);
void WaitForRelease(Kit& kit);
// The next key (base/key_codes.h), a typed letter upper-cased; kNoKey when none.
int KeyCode(Kit& kit);
int ShiftState(Kit& kit);

}  // namespace ostrel
