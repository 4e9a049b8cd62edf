// A page of palette indices to 32-bit pixels through a 256-entry table, and
// the picture a front end showed last.
#pragma once

#include <array>
#include <cstdint>

#include "platform/types.h"

namespace ostrel {

using ArgbTable = std::array<uint32_t, 256>;

// Opaque ARGB8888 of each palette entry, components widened 6 to 8 bits.
ArgbTable MakeArgbTable(const Palette& pal);
// The same as the bytes R, G, B, A in memory on a little-endian machine (a
// canvas's pixels).
ArgbTable MakeRgbaTable(const Palette& pal);

// Converts the whole page into `out`, rows `pitchBytes` apart.
void ConvertPage(const Page& page, const ArgbTable& table, void* out, int pitchBytes);

// The page and palette last shown: to show again (a window uncovered), and
// to skip a present that would change nothing visible (the loop redrew a
// panel with the same text).
struct ShownPicture {
  Page page;
  Palette palette{};
  bool shown = false;
  bool Same(const Page& p, const Palette& pal) const {
    return shown && palette == pal && page.px == p.px;
  }
  void Keep(const Page& p, const Palette& pal) {
    page.px = p.px;
    palette = pal;
    shown = true;
  }
};

}  // namespace ostrel
