// The 16 x 16 arrow of the software cursor, as ARGB pixels with alpha.
#pragma once

#include <array>
#include <cstdint>

namespace ostrel {

constexpr int kCursorSize = 16;

std::array<uint32_t, kCursorSize * kCursorSize> ArrowCursorPixels();

}  // namespace ostrel
