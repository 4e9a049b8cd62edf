/*
 * Turns a 16 x 16 drawing made of characters into ARGB pixels, row by row from the top left.
 */
#include "platform/sdl/sdl_cursor.h"

namespace ostrel {

std::array<uint32_t, kCursorSize * kCursorSize> ArrowCursorPixels() {
  // X outline, o fill, blank transparent; the tip is the hot spot (0, 0).
  static constexpr const char* kArrow[kCursorSize] = {
      "X               ", "XX              ", "XoX             ", "XooX            ",
      "XoooX           ", "XooooX          ", "XoooooX         ", "XooooooX        ",
      "XoooooooX       ", "XooooooooX      ", "XoooooXXXXX     ", "XooXooX         ",
      "XoX XooX        ", "XX  XooX        ", "X    XooX       ", "     XXXX       ",
  };
  std::array<uint32_t, kCursorSize * kCursorSize> px{};
  for (int y = 0; y < kCursorSize; ++y)
    for (int x = 0; x < kCursorSize; ++x) {
      const char c = kArrow[y][x];
      // Alpha is the top byte: X and o are opaque, a blank has alpha 0. Row 2, "XoX", puts black,
      // white, black at px[32] to px[34].
      px[y * kCursorSize + x] = c == 'X' ? 0xFF000000u : c == 'o' ? 0xFFFFFFFFu : 0;
    }
  return px;
}

}  // namespace ostrel
