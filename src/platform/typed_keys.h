// The key presses a person's typing puts in the keyboard buffer, the same
// from the desktop window and the browser page: the keys that type a
// control character, Ctrl+letter, and printable characters.
#pragma once

#include <optional>

#include "platform/types.h"

namespace ostrel {

// Enter, Backspace, Esc: their characters and scan codes.
KeyPress EnterPress();
KeyPress BackspacePress();
KeyPress EscPress();
// Tab; Shift+Tab arrives as its scan code alone.
KeyPress TabPress(bool shift);
// Ctrl+letter, letter 0 (a) to 25 (z): the control character (1 to 26) and
// the letter's scan code.
KeyPress CtrlLetterPress(int letter);
// A typed character: printable ASCII only (the fonts and the game know no
// other characters), Space with its scan code.
std::optional<KeyPress> TypedPress(unsigned char c);

}  // namespace ostrel
