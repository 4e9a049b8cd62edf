// Sea, coast and land: the coastline follows the land hexes with a ragged
// edge, the sea darkens away from the shore, the land is shaded from a
// height field made from the terrain, and a fine hex grid with the printed
// hex numbers lies over everything.
#include <algorithm>
#include <cmath>

#include "palette.h"
#include "render.h"

namespace builder {

namespace {

constexpr int kPw = kPictureW, kPh = kPictureH;

// Does no range check; callers clamp or test x and y first.
size_t Idx(int x, int y) { return size_t(y) * kPw + x; }

// hex is row * columns + column. The -1 of pixels off the grid matches nothing, as the parser
// admits only hexes inside the map.
bool IsMainland(const MapSource& map, int hex) {
  for (const Hex& h : map.mainland)
    if (h.r * map.columns + h.c == hex) return true;
  return false;
}

// Nearest and second nearest hex centres give the hex of the pixel and its
// distance to the hex's edge (the grid is the Voronoi diagram of centres).
void LocateHexes(const MapSource& map, Ground* g) {
  g->hexOf.assign(size_t(kPw) * kPh, -1);
  g->edge.assign(size_t(kPw) * kPh, 99.f);
  for (int y = 0; y < kPh; ++y) {
    for (int x = 0; x < kPw; ++x) {
      // x / kW is only a first guess at the column, and r0 likewise at the row, with even columns
      // shifted by half a hex. Searching one step to each side makes up for the slanted hexsides.
      const int c0 = x / kW;
      double best = 1e9, second = 1e9;
      Point bestC{}, secondC{};
      Hex bestH{-1, -1};
      for (int c = c0 - 1; c <= c0 + 1; ++c) {
        const int r0 = (y + (c % 2 == 0 ? kH / 2 : 0)) / kH;
        for (int r = r0 - 1; r <= r0 + 1; ++r) {
          const Point p = Centre({c, r});
          const double d = (p.x - x) * (p.x - x) + (p.y - y) * (p.y - y);
          if (d < best) {
            // The old best moves down to second before it is replaced; the edge distance needs
            // both.
            second = best; secondC = bestC;
            best = d; bestC = p; bestH = {c, r};
          } else if (d < second) {
            second = d; secondC = p;
          }
        }
      }
      const double sep = std::hypot(secondC.x - bestC.x, secondC.y - bestC.y);
      // The difference of the squared distances over twice the centre distance is the distance to
      // the line halfway between the centres. With centres 40 apart and the pixel 15 from one and
      // 25 from the other, (625 - 225) / 80 = 5, which is 20 - 15.
      g->edge[Idx(x, y)] = float((second - best) / (2 * sep));
      // Hexes beyond the grid take part in the search, so pixels nearest to them stay -1 instead
      // of falling to a border hex.
      if (map.Inside(bestH)) g->hexOf[Idx(x, y)] = bestH.r * map.columns + bestH.c;
    }
  }
}

// Two-pass chamfer distance from every pixel to the nearest pixel whose
// value differs from its own.
std::vector<float> DistanceToOther(const std::vector<uint8_t>& mask) {
  // If the mask has one value throughout, there is no border and the distances stay at 1e6.
  std::vector<float> d(mask.size(), 1e6f);
  for (int y = 0; y < kPh; ++y)
    for (int x = 0; x < kPw; ++x) {
      const uint8_t m = mask[Idx(x, y)];
      const bool border = (x > 0 && mask[Idx(x - 1, y)] != m) || (y > 0 && mask[Idx(x, y - 1)] != m) ||
                          (x + 1 < kPw && mask[Idx(x + 1, y)] != m) ||
                          (y + 1 < kPh && mask[Idx(x, y + 1)] != m);
      // Half a pixel, since the border runs between two pixels. The third pixel from a straight
      // border thus gets 2.5.
      if (border) d[Idx(x, y)] = 0.5f;
    }
  const float s = 1.f, t = 1.4142f;
  // The first pass carries distances from the left and above, the second from the right and below.
  // The second builds on the first, and both are needed to reach pixels on every side of a border.
  for (int y = 0; y < kPh; ++y)
    for (int x = 0; x < kPw; ++x) {
      float& v = d[Idx(x, y)];
      if (x > 0) v = std::min(v, d[Idx(x - 1, y)] + s);
      if (y > 0) {
        v = std::min(v, d[Idx(x, y - 1)] + s);
        if (x > 0) v = std::min(v, d[Idx(x - 1, y - 1)] + t);
        if (x + 1 < kPw) v = std::min(v, d[Idx(x + 1, y - 1)] + t);
      }
    }
  for (int y = kPh - 1; y >= 0; --y)
    for (int x = kPw - 1; x >= 0; --x) {
      float& v = d[Idx(x, y)];
      if (x + 1 < kPw) v = std::min(v, d[Idx(x + 1, y)] + s);
      if (y + 1 < kPh) {
        v = std::min(v, d[Idx(x, y + 1)] + s);
        if (x + 1 < kPw) v = std::min(v, d[Idx(x + 1, y + 1)] + t);
        if (x > 0) v = std::min(v, d[Idx(x - 1, y + 1)] + t);
      }
    }
  return d;
}

void BoxBlur(std::vector<float>& v, int radius) {
  // Rows are averaged into tmp and columns back into v. The second buffer is needed because the
  // sliding sum still takes away old values that have already been passed.
  std::vector<float> tmp(v.size());
  for (int y = 0; y < kPh; ++y) {
    double sum = 0;
    for (int x = -radius; x <= radius; ++x) sum += v[Idx(std::clamp(x, 0, kPw - 1), y)];
    for (int x = 0; x < kPw; ++x) {
      tmp[Idx(x, y)] = float(sum / (2 * radius + 1));
      // Adds the pixel that enters the window and drops the one that leaves, so the cost does not
      // grow with the radius. Clamping repeats the border pixel beyond the picture.
      sum += v[Idx(std::min(x + radius + 1, kPw - 1), y)] - v[Idx(std::max(x - radius, 0), y)];
    }
  }
  for (int x = 0; x < kPw; ++x) {
    double sum = 0;
    for (int y = -radius; y <= radius; ++y) sum += tmp[Idx(x, std::clamp(y, 0, kPh - 1))];
    for (int y = 0; y < kPh; ++y) {
      v[Idx(x, y)] = float(sum / (2 * radius + 1));
      sum += tmp[Idx(x, std::min(y + radius + 1, kPh - 1))] - tmp[Idx(x, std::max(y - radius, 0))];
    }
  }
}

// Clamps first, because DrawGround asks for positions shifted by noise. The result is -1 for the
// mainland, whatever terrain its hex holds, and g.land must already be filled.
int TerrainAt(const MapSource& map, const Ground& g, int x, int y) {
  x = std::clamp(x, 0, kPw - 1);
  y = std::clamp(y, 0, kPh - 1);
  const int hex = g.hexOf[Idx(x, y)];
  if (hex < 0) return g.land[Idx(x, y)] ? -1 : kOcean;  // off the grid: the mainland
  if (IsMainland(map, hex)) return -1;
  return map.terrain[size_t(hex)];
}

double HeightOf(int terrain) {
  switch (terrain) {
    case kHill: return 0.45;
    case kMountain: return 0.8;
    case kVolcano: return 1.0;
    case kBeach: return 0.05;
    case kOcean: return 0.0;
    case -1: return 0.35;  // the mainland
    default: return 0.12;
  }
}

std::vector<float> Heights(const MapSource& map, const Ground& g) {
  std::vector<float> h(size_t(kPw) * kPh, 0.f);
  for (int y = 0; y < kPh; ++y)
    for (int x = 0; x < kPw; ++x)
      if (g.land[Idx(x, y)]) h[Idx(x, y)] = float(HeightOf(TerrainAt(map, g, x, y)));
  // Three box blurs come close to a bell curve and turn the steps between hexes into slopes.
  for (int pass = 0; pass < 3; ++pass) BoxBlur(h, 7);
  // The cone is added after the blur, which would flatten it. At the centre it adds 0.9 - 0.25 =
  // 0.65 and 8 pixels out about 0.78, so a rim stands around the crater.
  for (int r = 0; r < map.rows; ++r)
    for (int c = 0; c < map.columns; ++c) {
      if (map.At({c, r}) != kVolcano) continue;
      const Point v = Centre({c, r});
      for (int y = int(v.y) - 90; y <= int(v.y) + 90; ++y)
        for (int x = int(v.x) - 90; x <= int(v.x) + 90; ++x) {
          if (x < 0 || y < 0 || x >= kPw || y >= kPh) continue;
          const double d = std::hypot(x - v.x, y - v.y);
          float& e = h[Idx(x, y)];
          if (d < 80) e += float(0.9 * std::pow(1 - d / 80, 1.4));
          if (d < 8) e -= float(0.25 * (1 - d / 8));
        }
    }
  for (int y = 0; y < kPh; ++y)
    for (int x = 0; x < kPw; ++x) {
      float& e = h[Idx(x, y)];
      // The blur and the cone spread over the shore, so the sea is set back to 0.
      if (!g.land[Idx(x, y)]) {
        e = 0;
        continue;
      }
      // Higher ground gets rougher: the noise is scaled by 0.27 at height 0.8 but by about 0.07 at
      // 0.12.
      e += float((0.03 + 0.3 * e) * Noise(x / 14.0, y / 14.0, 7, 4));
      // The land sinks to the shore over the last 12 pixels; 6 pixels inland it keeps half its
      // height. This is why g.coast must be ready before.
      e *= float(std::min(1.0, g.coast[Idx(x, y)] / 12.0));
    }
  return h;
}

// Returns the first entry of a ramp of four, to which the caller adds a shade of 0 to 3. Sea
// terrain, which a shifted lookup may bring in, falls under the default.
int LandRamp(int terrain, double height, double coastDist, double n) {
  switch (terrain) {
    case kHill: return ink::kHill;
    case kMountain: return height > 0.95 ? ink::kRock : ink::kMountain;
    case kVolcano: return height > 0.9 ? ink::kVolcano : ink::kRock;
    case kBeach: return coastDist < 12 + 4 * n ? ink::kSand : ink::kClear;
    case -1: return ink::kMainland;
    default: return ink::kClear;
  }
}

// Farmland: a patchwork of fields a shade lighter or darker, slightly
// skewed so that it does not follow the pixel grid.
int FieldShade(int x, int y) {
  const double u = x + 0.35 * y + 3 * Noise(x / 13.0, y / 13.0, 12);
  const double v = y - 0.2 * x + 3 * Noise(x / 13.0, y / 13.0, 13);
  // Fields are 13 by 10 units. floor is needed as v can be negative, where a plain cast would join
  // the fields on both sides of zero. Of six hash results one darkens, one lightens and four
  // change nothing.
  const int cx = int(std::floor(u / 13)), cy = int(std::floor(v / 10));
  uint32_t h = uint32_t(cx) * 2654435761u ^ uint32_t(cy) * 40503u;
  h ^= h >> 15;
  h *= 2246822519u;
  h ^= h >> 13;
  switch (h % 6) {
    case 0: return -1;
    case 1: return 1;
    default: return 0;
  }
}

int SeaColour(double depth) {
  // Each band passed takes one shade off: depth 25 passes 4, 11 and 20 and gives 7 - 3 = 4. From
  // 105 on the shade is 0, the deepest.
  static const double kBands[] = {4, 11, 20, 33, 50, 74, 105};
  int shade = 7;
  for (double b : kBands) {
    if (depth < b) break;
    --shade;
  }
  return ink::kSea + shade;
}

}  // namespace

void DrawGround(const MapSource& map, Canvas& cv, Ground* g) {
  LocateHexes(map, g);
  // Land by hex, then a ragged coastline around the true hexsides.
  std::vector<uint8_t> mask(size_t(kPw) * kPh, 0);
  for (int y = 0; y < kPh; ++y)
    for (int x = 0; x < kPw; ++x) {
      const int hex = g->hexOf[Idx(x, y)];
      // Land continues past the right edge of the grid, in the upper part of the picture only.
      const bool offGridMainland = hex < 0 && x > map.columns * kW - 20 && y < 230;
      mask[Idx(x, y)] = offGridMainland || (hex >= 0 && (map.terrain[size_t(hex)] != kOcean ||
                                                         IsMainland(map, hex)));
    }
  // Rounded by a blur of the hex mask and roughened by noise, but never
  // more than 15 pixels from the true hexside, so that every land hex keeps
  // its middle on land and every sea hex its middle at sea.
  const std::vector<float> first = DistanceToOther(mask);
  std::vector<float> soft(mask.begin(), mask.end());
  for (int pass = 0; pass < 2; ++pass) BoxBlur(soft, 10);
  g->land.assign(mask.size(), 0);
  for (int y = 0; y < kPh; ++y)
    for (int x = 0; x < kPw; ++x) {
      const size_t i = Idx(x, y);
      const double n = 0.2 * Noise(x / 30.0, y / 30.0, 1, 4) + 0.05 * Noise(x / 6.0, y / 6.0, 2, 2);
      // The blurred mask is 0.5 on a straight hexside, so the noise decides there which way the
      // coast moves.
      bool land = soft[i] + n > 0.5;
      if (first[i] > 15) land = mask[i];
      g->land[i] = land;
    }
  // Measured from the final land, not from the hex mask, and before Heights, which reads both land
  // and coast.
  g->coast = DistanceToOther(g->land);
  const std::vector<float> h = Heights(map, *g);

  for (int y = 0; y < kPh; ++y)
    for (int x = 0; x < kPw; ++x) {
      const size_t i = Idx(x, y);
      const double n = Noise(x / 7.0, y / 7.0, 5, 2);
      if (!g->land[i]) {
        const double depth = g->coast[i] + 9 * Noise(x / 26.0, y / 26.0, 9, 3) + 5 * n;
        // Straight shores have distances 0.5 and 1.5 here, so the surf is about two pixels wide.
        int colour = g->coast[i] < 1.6 ? ink::kSurf : SeaColour(depth);
        if (g->edge[i] < 0.5 && g->hexOf[i] >= 0 && g->coast[i] > 2) colour = ink::kSeaGrid;
        cv.Set(x, y, colour);
        continue;
      }
      const int xl = std::clamp(x - 1, 0, kPw - 1), xr = std::clamp(x + 1, 0, kPw - 1);
      const int yu = std::clamp(y - 1, 0, kPh - 1), yd = std::clamp(y + 1, 0, kPh - 1);
      const double gx = h[Idx(xr, y)] - h[Idx(xl, y)], gy = h[Idx(x, yd)] - h[Idx(x, yu)];
      // Ground that falls to the right or downwards becomes lighter, ground that rises that way
      // darker.
      const double light = -(gx + gy) * 16;
      // The lookup is shifted by noise so that terrain borders wander instead of following the
      // hexsides.
      const int terrain = TerrainAt(map, *g, x + int(7 * Noise(x / 11.0, y / 11.0, 3)),
                                    y + int(7 * Noise(x / 11.0, y / 11.0, 4)));
      const int ramp = LandRamp(terrain, h[i], g->coast[i], n);
      // Level ground lies around shade 2; light 0.5 without noise gives 3.1 and so shade 3.
      int shade = int(std::floor(2.0 + light * 2.2 + 0.35 * n));
      if (ramp == ink::kClear) shade += FieldShade(x, y);
      if (g->edge[i] < 0.55 && g->hexOf[i] >= 0) shade -= 1;
      // Clamped after the last change, or the colour would run into the neighbouring ramp.
      shade = std::clamp(shade, 0, 3);
      cv.Set(x, y, g->coast[i] < 1.6 ? ink::kCoast : ramp + shade);
    }

  // The printed hex numbers, at the top of every hex.
  for (int r = 0; r < map.rows; ++r)
    for (int c = 0; c < map.columns; ++c) {
      const Point o = BoxOrigin({c, r});
      const int x = int(o.x) + kW / 2 - 7, y = int(o.y) + 3;
      if (y < 0 || !cv.Inside(x, y) || IsMainland(map, r * map.columns + c)) continue;
      char text[16];
      std::snprintf(text, sizeof text, "%04d", PrintedNumber({c, r}));
      // Looks at a pixel amid the digits, so the ink suits the drawn ground there and not the
      // hex's terrain.
      const bool land = g->land[Idx(x + 7, y + 2)];
      DrawSmallDigits(cv, x, y, text, land ? ink::kHexNumber : ink::kSea + 3);
    }
}

}  // namespace builder
