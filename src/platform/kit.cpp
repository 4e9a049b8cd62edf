// Pages, the clip window, the drawing primitives, text and palette entries.
#include "platform/kit.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>

namespace ostrel {

namespace {

int Clamp(int v, int lo, int hi) { return std::max(lo, std::min(v, hi)); }

void Order(int& a, int& b) {
  if (a > b) std::swap(a, b);
}

// For each pattern of eight glyph bits, 0xFF in the bytes of the set bits
// (bit 7 first): a glyph row is drawn as one eight-byte word.
constexpr std::array<std::array<uint8_t, 8>, 256> MakeGlyphMasks() {
  std::array<std::array<uint8_t, 8>, 256> masks{};
  for (int bits = 0; bits < 256; ++bits)
    for (int col = 0; col < 8; ++col) masks[bits][col] = (bits >> (7 - col)) & 1 ? 0xFF : 0;
  return masks;
}
constexpr auto kGlyphMasks = MakeGlyphMasks();

// Copying with memcpy allows any address, which matters because a glyph may start at any pixel of
// a row. It also keeps the bytes in memory order, so masks and pixels line up on any byte order.
uint64_t Load8(const uint8_t* p) {
  uint64_t v;
  std::memcpy(&v, p, 8);
  return v;
}

// Eight pixels of one colour.
uint64_t Fill8(int colour) { return 0x0101010101010101ULL * uint8_t(colour); }

}  // namespace

// Only entries 0 to 31 are set here; the others remain black from the member's initialiser.
Kit::Kit(Backend& backend) : backend_(backend) {
  // What the mode set leaves before a picture or palette is loaded: the 16
  // standard colours and a grey ramp.
  static constexpr uint8_t kStandard[16][3] = {
      {0, 0, 0},    {0, 0, 42},   {0, 42, 0},   {0, 42, 42},  {42, 0, 0},   {42, 0, 42},
      {42, 21, 0},  {42, 42, 42}, {21, 21, 21}, {21, 21, 63}, {21, 63, 21}, {21, 63, 63},
      {63, 21, 21}, {63, 21, 63}, {63, 63, 21}, {63, 63, 63}};
  static constexpr uint8_t kGreys[16] = {0, 5, 8, 11, 14, 17, 20, 24,
                                         28, 32, 36, 40, 45, 50, 56, 63};
  for (int i = 0; i < 16; ++i) {
    palette_[i] = Rgb{kStandard[i][0], kStandard[i][1], kStandard[i][2]};
    palette_[16 + i] = Rgb{kGreys[i], kGreys[i], kGreys[i]};
  }
}

// Drawing on the hidden page needs no new presentation; ShowPage sets the flag itself when that
// page comes up.
void Kit::MarkDirty(int page) {
  if (page == shownPage_) dirty_ = true;
}

void Kit::SetFont(int index, Font font) {
  if (index < 0 || index > 2 || font.height <= 0) return;
  // DrawText indexes the bits by character code without a check, so all 256 glyphs must be there:
  // a 16-row font needs 4096 bytes. A font that falls short is ignored and the old one stays.
  if (font.bits.size() < size_t(256 * font.height)) return;
  fonts_[index] = std::move(font);
}

void Kit::SelectFont(int index) {
  if (index >= 0 && index <= 2) font_ = index;
}

void Kit::SetDrawPage(int page) {
  if (page == 0 || page == 1) drawPage_ = page;
}

void Kit::ShowPage(int page) {
  if (page != 0 && page != 1) return;
  shownPage_ = page;
  dirty_ = true;
}

void Kit::SetClip(int x1, int y1, int x2, int y2) {
  clipX1_ = Clamp(x1, 0, kScreenW);
  clipY1_ = Clamp(y1, 0, kScreenH);
  // The far edge is held against the near one already stored, so reversed corners give an empty
  // window: x1 = 500 with x2 = 100 leaves both at 500, and nothing is drawn.
  clipX2_ = Clamp(x2, clipX1_, kScreenW);
  clipY2_ = Clamp(y2, clipY1_, kScreenH);
}

void Kit::FillSpan(int x1, int y1, int x2, int y2, uint8_t colour) {
  x1 = std::max(x1, clipX1_);
  y1 = std::max(y1, clipY1_);
  // The corners are inclusive but the clip's far edges are not, hence the - 1. An empty clip makes
  // x1 greater than x2 and ends in the return below.
  x2 = std::min(x2, clipX2_ - 1);
  y2 = std::min(y2, clipY2_ - 1);
  if (x1 > x2 || y1 > y2) return;
  uint8_t* px = pages_[drawPage_].px.data();
  for (int y = y1; y <= y2; ++y) {
    std::memset(px + y * kScreenW + x1, colour, size_t(x2 - x1 + 1));
  }
  MarkDrawDirty();
}

void Kit::ClearView(int colour) {
  FillSpan(clipX1_, clipY1_, clipX2_ - 1, clipY2_ - 1, uint8_t(colour));
}

void Kit::PutPixel(int x, int y, int colour) {
  if (!InClip(x, y)) return;
  Plot(x, y, colour);
  MarkDrawDirty();
}

int Kit::GetPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= kScreenW || y >= kScreenH) return -1;
  return pages_[drawPage_].At(x, y);
}

void Kit::DrawLine(int x1, int y1, int x2, int y2, int colour, int pattern) {
  // The game's coordinates are 16-bit; beyond that a line could take ages.
  x1 = Clamp(x1, -32768, 32767);
  y1 = Clamp(y1, -32768, 32767);
  x2 = Clamp(x2, -32768, 32767);
  y2 = Clamp(y2, -32768, 32767);
  // The default of -1 becomes 0xFFFF, all bits set, which is the solid line.
  uint16_t bits = uint16_t(pattern);
  const int dx = std::abs(x2 - x1), dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx + dy;
  int x = x1, y = y1;
  for (;;) {
    if (bits & 0x8000) Plot(x, y, colour);
    // The pattern turns for pixels outside the clip too, so the dashes fall in the same places
    // however the line is cut.
    bits = uint16_t((bits << 1) | (bits >> 15));
    if (x == x2 && y == y2) break;
    // Both tests use the error from before the step, so x and y can move together. From (0, 0) to
    // (4, 2) the error starts at 4 - 2 = 2 and the pixels are (0, 0), (1, 1), (2, 1), (3, 2), (4,
    // 2).
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y += sy;
    }
  }
  MarkDrawDirty();
}

void Kit::DrawBox(int x1, int y1, int x2, int y2, int colour) {
  // FillSpan expects ordered corners and would draw nothing for reversed ones.
  Order(x1, x2);
  Order(y1, y2);
  const auto c = uint8_t(colour);
  FillSpan(x1, y1, x2, y1, c);
  FillSpan(x1, y2, x2, y2, c);
  FillSpan(x1, y1, x1, y2, c);
  FillSpan(x2, y1, x2, y2, c);
}

void Kit::FillBox(int x1, int y1, int x2, int y2, int colour) {
  Order(x1, x2);
  Order(y1, y2);
  FillSpan(x1, y1, x2, y2, uint8_t(colour));
}

void Kit::DrawCircle(int cx, int cy, int radius, int colour) {
  if (radius < 0) return;
  // These limits bound the loop and keep the sums of centre and offset well inside an int.
  radius = std::min(radius, 32767);
  cx = Clamp(cx, -65536, 65536);
  cy = Clamp(cy, -65536, 65536);
  // Midpoint circle: one octant, mirrored eight ways.
  int x = radius, y = 0, err = 1 - radius;
  while (x >= y) {
    const int pts[8][2] = {{x, y}, {y, x}, {-y, x}, {-x, y},
                           {-x, -y}, {-y, -x}, {y, -x}, {x, -y}};
    for (const auto& p : pts) Plot(cx + p[0], cy + p[1], colour);
    ++y;
    // A negative error means the midpoint is still inside the circle, so x stays; otherwise it
    // moves in by one. Radius 3 gives (3, 0), (3, 1) and (2, 2) before y passes x.
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
  MarkDrawDirty();
}

void Kit::DrawText(int x, int y, std::string_view text, int fg, int bg) {
  const Font& font = fonts_[font_];
  const int h = font.height;
  if (h <= 0) return;
  // The height is subtracted from the clip edge and not added to y, so a very large y cannot
  // overflow.
  if (y >= clipY2_ || y <= clipY1_ - h) return;
  // A panel of text is a few hundred thousand pixels: the clip cuts each
  // glyph once, and a glyph row inside it is drawn as one eight-byte word.
  const int row0 = std::max(0, clipY1_ - y), row1 = std::min(h, clipY2_ - y);
  const bool opaque = bg >= 0;
  // For a transparent background the back word is filled from -1 but never used, as opaque is
  // false.
  const uint64_t ink = Fill8(fg), back = Fill8(bg);
  uint8_t* const page = pages_[drawPage_].px.data();
  for (size_t i = 0; i < text.size(); ++i) {
    // Worked out in 64 bits because a long text could run past an int. The two tests below leave
    // only cells that touch the clip, so the cast back to int loses nothing.
    const long long at = x + 8LL * static_cast<long long>(i);
    if (at >= clipX2_) break;
    if (at + 8 <= clipX1_) continue;
    const int cx = int(at);
    // The cast to unsigned char keeps codes from 128 up from becoming negative offsets.
    const uint8_t* glyph = &font.bits[size_t(static_cast<unsigned char>(text[i])) * size_t(h)];
    if (cx >= clipX1_ && cx + 8 <= clipX2_) {
      for (int row = row0; row < row1; ++row) {
        uint8_t* const out = page + size_t(y + row) * kScreenW + size_t(cx);
        const uint64_t mask = Load8(kGlyphMasks[glyph[row]].data());
        // Set glyph bits take the ink; the rest take the background or, when transparent, what the
        // page already holds.
        const uint64_t px = (ink & mask) | ((opaque ? back : Load8(out)) & ~mask);
        std::memcpy(out, &px, 8);
      }
      continue;
    }
    // Cut by the clip's left or right edge: pixel by pixel.
    for (int row = row0; row < row1; ++row)
      for (int col = 0; col < 8; ++col) {
        if ((glyph[row] >> (7 - col)) & 1) {
          Plot(cx + col, y + row, fg);
        } else if (opaque) {
          Plot(cx + col, y + row, bg);
        }
      }
  }
  MarkDrawDirty();
}

void Kit::SetPaletteEntry(int index, int r, int g, int b) {
  if (index < 0 || index > 255) return;
  // Components are clamped, not wrapped: 70 becomes 63. SetPalette goes through here as well, so a
  // whole palette gets the same treatment.
  palette_[index] = Rgb{uint8_t(Clamp(r, 0, 63)), uint8_t(Clamp(g, 0, 63)),
                        uint8_t(Clamp(b, 0, 63))};
  dirty_ = true;
}

void Kit::SetPalette(const Palette& pal) {
  for (int i = 0; i < 256; ++i) {
    SetPaletteEntry(i, pal[i].r, pal[i].g, pal[i].b);
  }
}

}  // namespace ostrel
