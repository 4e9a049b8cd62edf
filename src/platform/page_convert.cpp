#include "platform/page_convert.h"

#include <cstddef>

namespace ostrel {

ArgbTable MakeArgbTable(const Palette& pal) {
  ArgbTable t{};
  for (int i = 0; i < 256; ++i) {
    const Rgb c = pal[i];
    auto wide = [](uint8_t v) { return uint32_t((v << 2) | (v >> 4)); };
    t[i] = 0xFF000000u | wide(c.r) << 16 | wide(c.g) << 8 | wide(c.b);
  }
  return t;
}

void ConvertPage(const Page& page, const ArgbTable& table, void* out, int pitchBytes) {
  const uint8_t* src = page.px.data();
  auto* base = static_cast<uint8_t*>(out);
  for (int y = 0; y < kScreenH; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(base + std::size_t(y) * std::size_t(pitchBytes));
    const uint8_t* in = src + std::size_t(y) * kScreenW;
    for (int x = 0; x < kScreenW; ++x) row[x] = table[in[x]];
  }
}

}  // namespace ostrel
