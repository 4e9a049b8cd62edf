// The drawing of the 1600 x 1200 map picture from the map source.
#pragma once

#include <vector>

#include "canvas.h"
#include "map_source.h"

namespace builder {

// What the ground pass leaves for the features drawn on top.
struct Ground {
  std::vector<int> hexOf;     // per pixel: row * columns + column, -1 off the grid
  std::vector<float> edge;    // per pixel: distance to the nearest hexside
  std::vector<uint8_t> land;  // per pixel: 1 land, 0 sea
  std::vector<float> coast;   // per pixel: distance to the other of land and sea
};

void DrawGround(const MapSource& map, Canvas& cv, Ground* ground);
void DrawFeatures(const MapSource& map, const Ground& ground, Canvas& cv);
// The title, the key and the six attack arrows (picture 04 at x 130..249,
// y 259..278, on colour 0, which the game leaves transparent).
void DrawLegend(const MapSource& map, Canvas& cv);

inline void DrawMap(const MapSource& map, Canvas& cv) {
  Ground ground;
  DrawGround(map, cv, &ground);
  DrawFeatures(map, ground, cv);
  DrawLegend(map, cv);
}

}  // namespace builder
