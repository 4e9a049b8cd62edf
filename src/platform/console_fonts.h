// The three fonts of the kit from one family of PC console fonts: 8x8,
// 8x14 and 8x16, from the folder named by the environment variable
// OSTREL_FONT_DIR, else the folder chosen when the program was built.
#pragma once

#include <string>

#include "platform/kit.h"

namespace ostrel {

// The folder the fonts are read from.
std::string ConsoleFontDir();

// Loads all three sizes into the kit. On failure returns false with what is
// missing or damaged in *error, and leaves the kit's fonts as they were.
bool LoadConsoleFonts(Kit& kit, std::string* error);

}  // namespace ostrel
