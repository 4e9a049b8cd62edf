// A reader of PC console bitmap fonts in the PSF1 and PSF2 formats, plain
// or gzipped. Only fonts 8 pixels wide (or narrower) are taken; the first
// 256 glyphs become a Font.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/types.h"

namespace ostrel {

// Parses the bytes of a PSF file. On error returns false with the fault in
// *error (without a file name).
bool ParsePsf(const std::vector<uint8_t>& bytes, Font* font, std::string* error);

// Reads a PSF file, gzipped or not. The message names the file.
bool ReadPsfFile(const std::string& path, Font* font, std::string* error);

}  // namespace ostrel
