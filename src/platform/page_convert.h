// A page of palette indices to 32-bit ARGB pixels through a 256-entry table.
#pragma once

#include <array>
#include <cstdint>

#include "platform/types.h"

namespace ostrel {

using ArgbTable = std::array<uint32_t, 256>;

// Opaque ARGB8888 of each palette entry, components widened 6 to 8 bits.
ArgbTable MakeArgbTable(const Palette& pal);

// Converts the whole page into `out`, rows `pitchBytes` apart.
void ConvertPage(const Page& page, const ArgbTable& table, void* out, int pitchBytes);

}  // namespace ostrel
