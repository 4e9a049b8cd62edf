#pragma once

#include <string>

#include "platform/kit.h"

namespace ostrel {

// One-line entry; key in: first key (kNoKey none), out: kKeyDown (Down or Enter)
// or kKeyUp.
void EditField(Kit& kit, std::string& text, const std::string& allowed, int& key,
               int x, int y);
// Like KeyCode but not upper-cased.
int RawKeyCode(Kit& kit);
// Text reading upwards from the turned-glyph sprite store `glyphStore`.
void VerticalText(Kit& kit, int glyphStore, int x, int y, const std::string& text);

}  // namespace ostrel
