// The grid the game uses: vertical columns, even columns half a row higher;
// hex boxes 48 x 56 with corners 8 pixels in; hexes numbered for the player
// as (column + 1) * 100 + row, plus one in odd columns.
#pragma once

#include <array>
#include <cmath>
#include <optional>
#include <string>

namespace builder {

constexpr int kW = 48, kH = 56, kInset = 8;
constexpr int kPictureW = 1600, kPictureH = 1200;

struct Hex {
  int c = 0, r = 0;
  bool operator==(const Hex&) const = default;
};

struct Point {
  double x = 0, y = 0;
};

// Top-left of the hex's box on the map picture.
inline Point BoxOrigin(Hex h) {
  return {double(h.c * kW), double(h.r * kH - (h.c % 2 == 0 ? kH / 2 : 0))};
}
inline Point Centre(Hex h) {
  const Point o = BoxOrigin(h);
  return {o.x + kW / 2.0, o.y + kH / 2.0};
}

// Direction codes 1 N, 2 NE, 4 SE, 8 S, 16 SW, 32 NW.
constexpr std::array<int, 6> kDirs = {1, 2, 4, 8, 16, 32};
inline Hex Step(int d, Hex h) {
  const int p = h.c % 2;
  switch (d) {
    case 1: return {h.c, h.r - 1};
    case 2: return {h.c + 1, h.r + p - 1};
    case 4: return {h.c + 1, h.r + p};
    case 8: return {h.c, h.r + 1};
    case 16: return {h.c - 1, h.r + p};
    case 32: return {h.c - 1, h.r + p - 1};
    default: return h;
  }
}
inline int Opposite(int d) { return d < 8 ? d * 8 : d / 8; }

// The two corners of side d of the hex.
inline std::array<Point, 2> SideCorners(Hex h, int d) {
  const Point o = BoxOrigin(h);
  const Point tl{o.x + kInset, o.y}, tr{o.x + kW - kInset, o.y};
  const Point r{o.x + kW + kInset, o.y + kH / 2.0};
  const Point br{o.x + kW - kInset, o.y + kH}, bl{o.x + kInset, o.y + kH};
  const Point l{o.x - kInset, o.y + kH / 2.0};
  switch (d) {
    case 1: return {tl, tr};
    case 2: return {tr, r};
    case 4: return {r, br};
    case 8: return {br, bl};
    case 16: return {bl, l};
    default: return {l, tl};
  }
}

inline int PrintedNumber(Hex h) { return (h.c + 1) * 100 + h.r + h.c % 2; }
inline Hex FromPrinted(int n) {
  const int c = n / 100 - 1;
  return {c, n % 100 - c % 2};
}

inline std::optional<int> DirectionNamed(const std::string& s) {
  static const std::array<const char*, 6> names = {"N", "NE", "SE", "S", "SW", "NW"};
  for (int i = 0; i < 6; ++i)
    if (s == names[i]) return kDirs[i];
  return std::nullopt;
}

}  // namespace builder
