#include "icon.h"

#include <algorithm>
#include <cmath>

namespace builder {

namespace {

constexpr int kSamples = 4;  // per side of an icon pixel, for the hex's edge

struct Box {
  int x1 = kPictureW, y1 = kPictureH, x2 = -1, y2 = -1;
};

// The island's extent: land pixels, not those of the mainland's hexes.
Box IslandBox(const MapSource& map, const Ground& ground) {
  std::vector<bool> mainland(size_t(map.columns * map.rows), false);
  for (const Hex& h : map.mainland)
    if (map.Inside(h)) mainland[size_t(h.r * map.columns + h.c)] = true;
  Box b;
  for (int y = 0; y < kPictureH; ++y) {
    for (int x = 0; x < kPictureW; ++x) {
      const size_t i = size_t(y) * kPictureW + x;
      const int hex = ground.hexOf[i];
      if (!ground.land[i] || hex < 0 || mainland[size_t(hex)]) continue;
      b.x1 = std::min(b.x1, x); b.y1 = std::min(b.y1, y);
      b.x2 = std::max(b.x2, x); b.y2 = std::max(b.y2, y);
    }
  }
  return b;
}

// Distance inside a flat-topped hex of circumradius r centred at 0; negative outside.
double InsideHex(double x, double y, double r) {
  const double ax = std::abs(x), ay = std::abs(y);
  const double h = r * std::sqrt(3.0) / 2;
  return std::min(h - ay, (h - (ay * 0.5 + ax * std::sqrt(3.0) / 2)));
}

uint8_t Expand(uint8_t v) { return uint8_t((v << 2) | (v >> 4)); }

}  // namespace

RgbaImage DrawIcon(const MapSource& map, const Canvas& cv, const Ground& ground,
                   const Palette& pal, int size) {
  const Box island = IslandBox(map, ground);
  const double radius = size * 0.48, rim = std::max(1.5, size / 28.0);
  // The island fills the hex's width with a little sea around it.
  const double scale = (island.x2 - island.x1 + 1) / (1.7 * radius);
  const double cx = (island.x1 + island.x2) / 2.0, cy = (island.y1 + island.y2) / 2.0;
  const Rgb rimInk = pal[ink::kText];

  RgbaImage img{size, std::vector<uint8_t>(size_t(size) * size * 4, 0)};
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      double r = 0, g = 0, b = 0;
      int covered = 0;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const double ix = x + (sx + 0.5) / kSamples - size / 2.0;
          const double iy = y + (sy + 0.5) / kSamples - size / 2.0;
          const double depth = InsideHex(ix, iy, radius);
          if (depth < 0) continue;
          ++covered;
          // Beyond the picture's edge, its edge continues.
          const int mx = std::clamp(int(std::lround(cx + ix * scale)), 0, cv.w - 1);
          const int my = std::clamp(int(std::lround(cy + iy * scale)), 0, cv.h - 1);
          const Rgb c = depth < rim ? rimInk : pal[cv.At(mx, my)];
          r += Expand(c.r); g += Expand(c.g); b += Expand(c.b);
        }
      }
      if (!covered) continue;
      uint8_t* p = &img.px[(size_t(y) * size + x) * 4];
      p[0] = uint8_t(std::lround(r / covered));
      p[1] = uint8_t(std::lround(g / covered));
      p[2] = uint8_t(std::lround(b / covered));
      p[3] = uint8_t(std::lround(255.0 * covered / (kSamples * kSamples)));
    }
  }
  return img;
}

}  // namespace builder
