/*
 * Turns a page into 32-bit pixels by looking up each index in a table made from the palette, which
 * must be made again when the palette changes.
 */
#include "platform/page_convert.h"

#include <cstddef>

namespace ostrel {

namespace {

// Repeating the top two bits at the bottom reaches the full range: 63 gives 252 | 3 = 255, and 32
// gives 130.
uint32_t Wide(uint8_t v) { return uint32_t((v << 2) | (v >> 4)) & 0xFF; }

}  // namespace

ArgbTable MakeArgbTable(const Palette& pal) {
  ArgbTable t{};
  for (int i = 0; i < 256; ++i) {
    const Rgb c = pal[i];
    t[i] = 0xFF000000u | Wide(c.r) << 16 | Wide(c.g) << 8 | Wide(c.b);
  }
  return t;
}

ArgbTable MakeRgbaTable(const Palette& pal) {
  ArgbTable t{};
  for (int i = 0; i < 256; ++i) {
    const Rgb c = pal[i];
    t[i] = 0xFF000000u | Wide(c.b) << 16 | Wide(c.g) << 8 | Wide(c.r);
  }
  return t;
}

void ConvertPage(const Page& page, const ArgbTable& table, void* out, int pitchBytes) {
  const uint8_t* src = page.px.data();
  auto* base = static_cast<uint8_t*>(out);
  for (int y = 0; y < kScreenH; ++y) {
    // The pitch is in bytes and may exceed the row's pixels, so rows are found from the byte base.
    auto* row = reinterpret_cast<uint32_t*>(base + std::size_t(y) * std::size_t(pitchBytes));
    const uint8_t* in = src + std::size_t(y) * kScreenW;
    for (int x = 0; x < kScreenW; ++x) row[x] = table[in[x]];
  }
}

}  // namespace ostrel
