// Rivers and cliffs along hexsides, roads from hex centre to hex centre,
// towns, cities, airfields, evacuation points, ports, the volcano, mountain
// peaks and the names.
#include <algorithm>
#include <cmath>

#include "palette.h"
#include "render.h"

namespace builder {

namespace {

// Gives the same value for the same arguments, so the scattered details come out alike in each
// run. The casts to unsigned come before the products, which may then wrap without harm. The salt
// separates uses that share coordinates.
uint32_t Hash(int a, int b, int salt) {
  uint32_t h = uint32_t(a) * 73856093u ^ uint32_t(b) * 19349663u ^ uint32_t(salt) * 83492791u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return h ^ (h >> 15);
}
// Runs from 0 to 0.9999 in steps of 1/10000 and does not reach 1.
double Unit(int a, int b, int salt) { return (Hash(a, b, salt) % 10000) / 10000.0; }

// A hexside as a gently bending line (the same bend from either side).
std::vector<Point> Meander(Point a, Point b, double amplitude) {
  // Ordering the ends from left to right, and from top to bottom when x is equal, gives both hexes
  // of a side the same start and thus the same curve. The ends must differ, as their distance is a
  // divisor below.
  if (a.x > b.x || (a.x == b.x && a.y > b.y)) std::swap(a, b);
  const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
  const double nx = -dy / len, ny = dx / len;
  // The sum of the ends chooses which way the line bends.
  const double sign = Hash(int(a.x + b.x), int(a.y + b.y), 11) % 2 ? 1 : -1;
  std::vector<Point> pts;
  for (int i = 0; i <= 12; ++i) {
    const double t = i / 12.0;
    // Both sines are zero at t = 0 and t = 1, so the line starts and ends on the corners and joins
    // the next hexside. Halfway the second sine is zero too, and the offset is just the amplitude,
    // 3 pixels for rivers.
    const double off = sign * amplitude * std::sin(t * M_PI) +
                       0.8 * std::sin(t * 2 * M_PI) * (sign > 0 ? 1 : -1);
    pts.push_back({a.x + dx * t + nx * off, a.y + dy * t + ny * off});
  }
  return pts;
}

void StrokePath(Canvas& cv, const std::vector<Point>& pts, double radius, int colour) {
  for (size_t i = 1; i < pts.size(); ++i) cv.Stroke(pts[i - 1], pts[i], radius, colour);
}

void DrawRivers(const MapSource& map, Canvas& cv) {
  std::vector<std::vector<Point>> paths;
  for (const auto& river : map.rivers)
    for (const HexSide& s : river) {
      const auto ends = SideCorners(s.hex, s.dir);
      paths.push_back(Meander(ends[0], ends[1], 3.0));
    }
  // The dark edges of all the rivers are laid before any water. Done river by river, a later edge
  // would cut across the water where two lines meet.
  for (const auto& p : paths) StrokePath(cv, p, 2.0, ink::kRiverEdge);
  for (const auto& p : paths) StrokePath(cv, p, 0.9, ink::kRiver);
}

void DrawCliffs(const MapSource& map, Canvas& cv) {
  for (const HexSide& s : map.cliffs) {
    const auto ends = SideCorners(s.hex, s.dir);
    const Point a = ends[0], b = ends[1];
    cv.Stroke(a, b, 1.5, ink::kCliff);
    const double dx = b.x - a.x, dy = b.y - a.y, len = std::hypot(dx, dy);
    // Ticks 6 pixels long stand at right angles to the cliff, eight in all, from t = 0.10 to 0.94.
    // Their side follows from the order of the corners: with the line running to the right they
    // point down the picture.
    for (double t = 0.1; t < 0.95; t += 0.12) {
      const Point p{a.x + dx * t, a.y + dy * t};
      cv.Line(p, {p.x - dy / len * 6, p.y + dx / len * 6}, ink::kCliff);
    }
  }
}

void DrawRoads(const MapSource& map, Canvas& cv) {
  // Edges first and surfaces second, as for the rivers, so that junctions stay open.
  for (const auto& path : map.roads)
    for (size_t k = 1; k < path.size(); ++k)
      cv.Stroke(Centre(path[k - 1]), Centre(path[k]), 2.2, ink::kRoadEdge);
  for (const auto& path : map.roads)
    for (size_t k = 1; k < path.size(); ++k)
      cv.Stroke(Centre(path[k - 1]), Centre(path[k]), 1.0, ink::kRoad);
}

// The second fill leaves the dark first colour showing at the left and the bottom. shade must be 1
// to 3 to stay within the four roof colours and differ from that edge.
void Building(Canvas& cv, int x, int y, int w, int h, int shade) {
  cv.Fill(x, y, x + w, y + h, ink::kRoof);
  cv.Fill(x + 1, y, x + w, y + h - 1, ink::kRoof + shade);
}

// Scatters eleven buildings 2 to 13 pixels from the centre, squeezed to 0.8 in height. The salts
// i, i + 20 and i + 40 do not overlap for i up to 10, so angle, distance and shade vary
// independently.
void DrawTown(Canvas& cv, Hex hex) {
  const Point c = Centre(hex);
  for (int i = 0; i < 11; ++i) {
    const double a = Unit(hex.c, hex.r, i) * 2 * M_PI, d = 2 + 11 * Unit(hex.c, hex.r, i + 20);
    const int w = 4 + int(Hash(hex.c, i, 3) % 3), h = 3 + int(Hash(hex.r, i, 4) % 2);
    Building(cv, int(c.x + d * std::cos(a)) - w / 2, int(c.y + 0.8 * d * std::sin(a)) - h / 2, w, h,
             1 + int(Hash(hex.c, hex.r, i + 40) % 3));
  }
}

bool SeaSide(const MapSource& map, Hex hex, Point* at);

void DrawCity(const MapSource& map, const Ground& g, Canvas& cv, Hex hex) {
  const Point c = Centre(hex);
  Point sea;
  if (SeaSide(map, hex, &sea)) {
    // The offset from centre to sea, turned a right angle and scaled by 0.3, makes the short arm
    // at the end of the pier. The pier comes before the blocks, which then cover its landward
    // part.
    const Point bend{sea.x + (sea.y - c.y) * 0.3, sea.y - (sea.x - c.x) * 0.3};
    cv.Stroke(c, sea, 2.0, ink::kStone);
    cv.Stroke(sea, bend, 1.5, ink::kStone);
  }
  for (int y = -17; y <= 17; ++y)
    for (int x = -20; x <= 20; ++x) {
      const int px = int(c.x) + x, py = int(c.y) + y;
      // The bounds are tested first because land is indexed by pixel. The land test ends the city
      // at the drawn shoreline rather than at the hexside.
      if (!cv.Inside(px, py) || !g.land[size_t(py) * kPictureW + px]) continue;
      // An ellipse of 20 by 17 pixels whose outline is frayed by the noise.
      const double rr = std::hypot(x / 20.0, y / 17.0) + 0.15 * Noise(px / 6.0, py / 6.0, 21);
      if (rr > 1) continue;
      // Blocks between streets, the street plan a little warped.
      const double u = x + 40 + 1.5 * Noise(px / 9.0, py / 9.0, 22) + 0.25 * y;
      const double v = y + 40 + 1.5 * Noise(px / 9.0, py / 9.0, 23) - 0.15 * x;
      // Streets repeat every 6 units along u and every 5 along v. Subtracting the floor keeps the
      // remainder positive for negative values as well.
      const bool street = u - 6 * std::floor(u / 6) < 1.2 || v - 5 * std::floor(v / 5) < 1.1;
      const int block = int(Hash(int(std::floor(u / 6)), int(std::floor(v / 5)), 9) % 4);
      // Blocks 0 to 2 take the roof colours 1 to 3 and block 3 a stone colour: block 2 gives 50 +
      // 1 + 2 = 53, the last of the roof ramp.
      cv.Set(px, py, street ? ink::kStone + 3 : (block == 3 ? ink::kStone + 1 : ink::kRoof + 1 + block));
    }
  cv.Fill(int(c.x) - 3, int(c.y) - 3, int(c.x) + 3, int(c.y) + 3, ink::kStone);
  cv.Fill(int(c.x) - 2, int(c.y) - 2, int(c.x) + 2, int(c.y) + 2, ink::kStone + 2);
}

void DrawAirfield(Canvas& cv, Hex hex) {
  const Point c = Centre(hex);
  auto runway = [&](double angle, double half, double width) {
    const double ux = std::cos(angle), uy = std::sin(angle);
    // t runs along the runway and v across it. Half-pixel steps keep a slanting runway free of
    // holes after rounding.
    for (double t = -half; t <= half; t += 0.5)
      for (double v = -width; v <= width; v += 0.5) {
        const int x = int(std::lround(c.x + ux * t - uy * v)), y = int(std::lround(c.y + uy * t + ux * v));
        // The outer 0.6 along the sides and ends is dark, the rest light.
        cv.Set(x, y, std::abs(v) > width - 0.6 || std::abs(t) > half - 0.6 ? ink::kConcrete : ink::kConcrete + 3);
      }
  };
  runway(0.35, 17, 2.2);
  runway(-0.9, 13, 1.8);
  cv.Fill(int(c.x) + 6, int(c.y) + 7, int(c.x) + 12, int(c.y) + 11, ink::kConcrete + 1);
}

void DrawAnchor(Canvas& cv, int x, int y, int colour, int halo) {
  auto pt = [&](int dx, int dy, int col) { cv.Set(x + dx, y + dy, col); };
  const int shape[][2] = {{0, -4}, {-1, -5}, {1, -5}, {0, -6}, {0, -3}, {0, -2}, {0, -1}, {0, 0},
                          {0, 1},  {0, 2},   {0, 3},  {-2, -3}, {-1, -3}, {1, -3}, {2, -3},
                          {-3, 1}, {3, 1},   {-3, 2}, {3, 2},  {-2, 3}, {2, 3},  {-1, 3}, {1, 3}};
  // The halo is finished for the whole shape before any of the anchor is drawn, or the halo of one
  // point would wipe out its neighbours.
  for (const auto& s : shape)
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) pt(s[0] + dx, s[1] + dy, halo);
  for (const auto& s : shape) pt(s[0], s[1], colour);
}

// The midpoint of the hexside towards the sea, pushed a little out to sea.
bool SeaSide(const MapSource& map, Hex hex, Point* at) {
  // The order is a preference: the first side that faces sea or the edge of the map wins, even if
  // others do too. The point lies at 1.45 times the distance from the centre to the side, so 20
  // pixels become 29. With land all round, *at is left alone and the result is false.
  for (int d : {8, 1, 4, 16, 2, 32}) {
    const Hex n = Step(d, hex);
    if (map.Inside(n) && map.Land(n)) continue;
    const auto ends = SideCorners(hex, d);
    const Point c = Centre(hex), m{(ends[0].x + ends[1].x) / 2, (ends[0].y + ends[1].y) / 2};
    *at = {m.x + (m.x - c.x) * 0.45, m.y + (m.y - c.y) * 0.45};
    return true;
  }
  return false;
}

void DrawVolcano(Canvas& cv, Hex hex) {
  const Point c = Centre(hex);
  for (int y = -9; y <= 9; ++y)
    for (int x = -10; x <= 10; ++x) {
      // Distance on an ellipse of 10 by 8: dark rim from 0.62 to 1, lava inside it, the brighter
      // lava below 0.35.
      const double d = std::hypot(x / 10.0, y / 8.0);
      if (d <= 1 && d > 0.62) cv.Set(int(c.x) + x, int(c.y) + y, ink::kVolcano);
      else if (d <= 0.62) cv.Set(int(c.x) + x, int(c.y) + y, d < 0.35 ? ink::kLava + 1 : ink::kLava);
    }
  // Lava tongues down the slope.
  for (int k = 0; k < 3; ++k) {
    // The angles are 0.9, 1.7 and 2.5 radians. Their sines are positive and y grows downwards, so
    // the three tongues run down the picture; noise sways them sideways only, each with its own
    // salt.
    const double a = 0.9 + k * 0.8;
    Point p{c.x + 9 * std::cos(a), c.y + 7 * std::sin(a)};
    for (int s = 0; s < 14; ++s) {
      cv.Set(int(p.x), int(p.y), ink::kLava);
      p.x += std::cos(a) * 1.2 + 0.5 * Noise(p.x / 4, p.y / 4, 30 + k);
      p.y += std::sin(a) * 1.2;
    }
  }
}

void DrawPeaks(const MapSource& map, const Ground& g, Canvas& cv) {
  for (int r = 0; r < map.rows; ++r)
    for (int c = 0; c < map.columns; ++c) {
      if (map.At({c, r}) != kMountain) continue;
      const Point ctr = Centre({c, r});
      for (int k = 0; k < 3; ++k) {
        // Three peaks stand 12 pixels apart, the middle one higher up, each moved by up to 2
        // pixels either way.
        const double x = ctr.x - 12 + 12 * k + 4 * (Unit(c, r, k) - 0.5);
        const double y = ctr.y + (k == 1 ? -8 : 4) + 4 * (Unit(c, r, k + 5) - 0.5);
        const size_t i = size_t(y) * kPictureW + size_t(x);
        if (!g.land[i]) continue;
        const double s = 5 + 2 * Unit(c, r, k + 9);
        // The left flank is light and the right one dark, with a shorter second line to thicken
        // the dark side.
        cv.Line({x - s, y + s * 0.7}, {x, y - s * 0.6}, ink::kRock + 3);
        cv.Line({x, y - s * 0.6}, {x + s, y + s * 0.7}, ink::kMountain);
        cv.Line({x + 1, y - s * 0.6 + 1}, {x + s * 0.6, y + s * 0.1}, ink::kMountain);
      }
    }
}

void DrawPlaceName(Canvas& cv, const Place& p) {
  const Point o = BoxOrigin(p.hex), c = Centre(p.hex);
  const int w = TextWidth(p.name);
  // This is the position for S, centred near the foot of the hex box, and it holds for any letter
  // not handled below. For W the text width is taken off so that the name ends 6 pixels before the
  // box.
  int x = int(c.x) - w / 2, y = int(o.y) + kH - 9;
  if (p.anchor == 'N') y = int(o.y) - 4;
  if (p.anchor == 'E') { x = int(o.x) + kW + 6; y = int(c.y) - 3; }
  if (p.anchor == 'W') { x = int(o.x) - 6 - w; y = int(c.y) - 3; }
  DrawLabel(cv, x, y, p.name, ink::kText, ink::kHalo);
}

}  // namespace

void DrawFeatures(const MapSource& map, const Ground& ground, Canvas& cv) {
  // The order decides what covers what: roads run over rivers, cliffs and peaks, the symbols of
  // the hexes cover the road ends, and the names come last to stay readable.
  DrawRivers(map, cv);
  DrawCliffs(map, cv);
  DrawPeaks(map, ground, cv);
  DrawRoads(map, cv);
  for (int r = 0; r < map.rows; ++r)
    for (int c = 0; c < map.columns; ++c) {
      const Hex h{c, r};
      switch (map.At(h)) {
        case kTown: DrawTown(cv, h); break;
        case kCity: DrawCity(map, ground, cv, h); break;
        case kAirport: DrawAirfield(cv, h); break;
        case kVolcano: DrawVolcano(cv, h); break;
        case kEvacuate: {
          Point sea;
          const Point ctr = Centre(h);
          // The line to the sea is drawn first, so that the anchor covers its inner end.
          if (SeaSide(map, h, &sea)) cv.Stroke(ctr, sea, 1.2, ink::kRoadEdge);
          DrawAnchor(cv, int(ctr.x), int(ctr.y) + 2, ink::kEvac, ink::kHalo);
          const Point o = BoxOrigin(h);
          DrawLabel(cv, int(ctr.x) - 11, int(o.y) + kH - 9, "EVAC", ink::kEvac, ink::kHalo);
          break;
        }
        default: break;
      }
    }
  // Ports: an anchor off the town or city, on the side of the sea.
  for (const Hex& port : {Hex{8, 3}, Hex{1, 3}, Hex{7, 9}, Hex{1, 6}, Hex{10, 11}, Hex{14, 12},
                          Hex{22, 11}, Hex{21, 9}, Hex{20, 7}, Hex{24, 3}}) {
    // The ports are fixed in the list above as column and row from 0, not read from the map
    // source, so they must be kept in step with it. A port off the map or without a sea side is
    // skipped.
    Point sea;
    if (map.Inside(port) && SeaSide(map, port, &sea))
      DrawAnchor(cv, int(sea.x), int(sea.y), ink::kText, ink::kHalo);
  }
  for (const Place& p : map.places) DrawPlaceName(cv, p);
  for (const SeaLabel& s : map.seaLabels) DrawText(cv, s.x, s.y, s.text, ink::kSeaText);
}

}  // namespace builder
