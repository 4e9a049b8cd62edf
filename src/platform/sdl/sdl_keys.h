// Keys of an SDL window as the keyboard buffer holds them: BIOS scan codes
// for the keys that type nothing, characters from text input.
#pragma once

#include <SDL2/SDL.h>

#include <optional>

#include "platform/types.h"

namespace ostrel {

// The key press of a KEYDOWN, for the keys that never arrive as text (Enter,
// Backspace, Tab, Esc, Ctrl+letter) and those that type nothing (arrows,
// Home, ..., function keys). Nothing for keys that come as text and for F11.
std::optional<KeyPress> KeyDownPress(const SDL_KeyboardEvent& key, SDL_Keymod mods);

// The shift-state bits of SDL's modifiers: 0 right Shift, 1 left Shift,
// 2 Ctrl, 3 Alt.
int ShiftBits(SDL_Keymod mods);

}  // namespace ostrel
