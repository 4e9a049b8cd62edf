// The 1600 x 1200 map picture as palette indices, with the few drawing
// operations the map needs.
#pragma once

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "hex_grid.h"

namespace builder {

struct Canvas {
  int w = kPictureW, h = kPictureH;
  std::vector<uint8_t> px = std::vector<uint8_t>(size_t(kPictureW) * kPictureH, 0);

  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  uint8_t At(int x, int y) const { return px[size_t(y) * w + x]; }
  void Set(int x, int y, int colour) {
    if (Inside(x, y)) px[size_t(y) * w + x] = uint8_t(colour);
  }
  void Fill(int x1, int y1, int x2, int y2, int colour) {
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) Set(x, y, colour);
  }
  void Frame(int x1, int y1, int x2, int y2, int colour) {
    for (int x = x1; x <= x2; ++x) { Set(x, y1, colour); Set(x, y2, colour); }
    for (int y = y1; y <= y2; ++y) { Set(x1, y, colour); Set(x2, y, colour); }
  }
  // A round brush of the radius stamped along the segment.
  void Disc(double cx, double cy, double radius, int colour) {
    const int r = int(std::ceil(radius));
    for (int dy = -r; dy <= r; ++dy)
      for (int dx = -r; dx <= r; ++dx)
        if (dx * dx + dy * dy <= radius * radius + 0.25)
          Set(int(std::lround(cx + dx)), int(std::lround(cy + dy)), colour);
  }
  void Stroke(Point a, Point b, double radius, int colour) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const int steps = std::max(1, int(len * 2));
    for (int i = 0; i <= steps; ++i) {
      const double t = double(i) / steps;
      Disc(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, radius, colour);
    }
  }
  void Line(Point a, Point b, int colour) {
    const double len = std::hypot(b.x - a.x, b.y - a.y);
    const int steps = std::max(1, int(len * 2));
    for (int i = 0; i <= steps; ++i) {
      const double t = double(i) / steps;
      Set(int(std::lround(a.x + (b.x - a.x) * t)), int(std::lround(a.y + (b.y - a.y) * t)), colour);
    }
  }
};

// A small bitmap font of capitals, digits and a few signs, 5 x 7 in a
// 6-pixel advance; digits also in 3 x 5 for the hex numbers.
int TextWidth(const std::string& text, int scale = 1);
void DrawText(Canvas& cv, int x, int y, const std::string& text, int colour, int scale = 1);
// Text with a one-pixel halo around every stroke.
void DrawLabel(Canvas& cv, int x, int y, const std::string& text, int colour, int halo,
               int scale = 1);
void DrawSmallDigits(Canvas& cv, int x, int y, const std::string& digits, int colour);

// Smooth value noise in -1..1, several octaves, fixed by the seed.
double Noise(double x, double y, int seed, int octaves = 3);

}  // namespace builder
