// A decoded picture: palette indices with the picture's own colours, as the
// GIF and BMP decoders give it to Kit::LoadGif and LoadBmp.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/types.h"

namespace ostrel {

// Pictures larger than this in either direction are refused as damaged.
constexpr int kMaxPictureSide = 8192;

struct IndexedPicture {
  int left = 0, top = 0;  // where the picture sits (a GIF frame's offset)
  int w = 0, h = 0;
  std::vector<uint8_t> px;   // w * h, top row first
  std::vector<Rgb> colours;  // the picture's colour map, components 0..63
};

// 0..63 to 0..255 and back.
inline uint8_t Expand6(uint8_t v) { return uint8_t((v << 2) | (v >> 4)); }
inline uint8_t Reduce8(uint8_t v) { return uint8_t(v >> 2); }

}  // namespace ostrel
