// The program's icon: the island as the map shows it, inside a flat-topped
// hex with a dark rim, on a transparent ground.
#pragma once

#include <cstdint>
#include <vector>

#include "canvas.h"
#include "map_source.h"
#include "palette.h"
#include "render.h"

namespace builder {

struct RgbaImage {
  int size = 0;
  std::vector<uint8_t> px;  // 4 bytes a pixel, rows from the top
};

// The icon `size` pixels square from the ground pass of the map picture.
RgbaImage DrawIcon(const MapSource& map, const Canvas& cv, const Ground& ground,
                   const Palette& pal, int size);

}  // namespace builder
