// The map picture written as four 800 x 600 GIF87a files, and a PNG of any
// part of it for looking at the drawing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "canvas.h"
#include "palette.h"

namespace builder {

bool WriteGifQuarter(const Canvas& cv, const Palette& pal, int x0, int y0,
                     const std::string& file, std::string* error);
// A PNG of 8-bit red, green, blue and alpha, rows from the top.
bool WritePngRgba(int w, int h, const std::vector<uint8_t>& rgba, const std::string& file,
                  std::string* error);
bool WritePng(const Canvas& cv, const Palette& pal, int x0, int y0, int w, int h, int step,
              const std::string& file, std::string* error);

}  // namespace builder
