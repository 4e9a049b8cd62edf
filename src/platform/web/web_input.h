// The page's input events as the kit's keyboard buffer, pointer and wheel
// take them: plain functions of what a browser event carries, so that they
// are tested without a browser.
#pragma once

#include <optional>
#include <string>

#include "platform/types.h"

namespace ostrel {

// A browser key event's `key` and `code` with its modifiers.
struct BrowserKey {
  std::string key;   // "a", "A", "Enter", "ArrowUp", "F1", ...
  std::string code;  // the physical key: "KeyA", "Numpad8", "ShiftLeft", ...
  bool shift = false, ctrl = false, alt = false;
};

// The key press of a keydown: BIOS scan codes for the keys that type
// nothing, characters for those that type printable ASCII. Nothing for
// modifiers, F11 (the page's fullscreen) and other keys.
std::optional<KeyPress> BrowserKeyPress(const BrowserKey& k);

// True when the browser's own action for the key is kept (reload, the
// developer tools, Ctrl shortcuts, fullscreen); else the game alone has it.
bool BrowserKeepsKey(const BrowserKey& k);

// The shift-state bit a modifier key holds (0 right Shift, 1 left Shift,
// 2 Ctrl, 3 Alt), 0 for other keys.
int ModifierBit(const std::string& code);

// Wheel notches from a wheel event's delta (positive down or right) in its
// mode (0 pixels, 1 lines, 2 pages); `rest` carries what is left of a notch
// to the next event. Positive result: up (away from the user) or right as
// `towardsPositive` is false or true.
int WheelNotches(double delta, int deltaMode, bool towardsPositive, double* rest);

// A position in CSS pixels across an element `size` CSS pixels wide (or
// high) as a pixel of a screen `logical` pixels wide, clamped to it.
int ToLogical(double css, double size, int logical);

}  // namespace ostrel
