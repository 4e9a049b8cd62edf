// Decoding GIF and 8-bit BMP pictures into palette indices with their
// colours, and encoding a page as an 8-bit BMP. Kit::LoadGif, LoadBmp and
// SaveScreenBmp draw and write with these.
#pragma once

#include <cstdint>
#include <string>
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

// The first frame of a GIF87a or GIF89a file, de-interlaced, with its
// local colour map or else the global one. False with the fault.
bool DecodeGifFile(const std::string& file, IndexedPicture* pic, std::string* fault);

// An uncompressed 8-bit BMP, bottom-up or top-down. False with the fault.
bool DecodeBmp(const std::vector<uint8_t>& bytes, IndexedPicture* pic,
               std::string* fault);

// An 8-bit bottom-up BMP of `page` with all 256 colours of `pal`.
std::vector<uint8_t> EncodeBmp(const Page& page, const Palette& pal);

// 0..63 to 0..255 and back.
inline uint8_t Expand6(uint8_t v) { return uint8_t((v << 2) | (v >> 4)); }
inline uint8_t Reduce8(uint8_t v) { return uint8_t(v >> 2); }

}  // namespace ostrel
