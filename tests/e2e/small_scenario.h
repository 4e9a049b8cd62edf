// The map of the small scenarios that end-to-end tests write themselves:
// 38 x 26 hexes of 40 x 44 pixels inside an ocean rim, with plain pictures.
#pragma once

#include <functional>
#include <string>

#include "core/scenario_fixture.h"
#include "support/game_run.h"

namespace ostrel::test {

// `inside` gives the terrain of each hex within the rim.
inline void WriteRimmedMap(const testing::GameRun& run,
                           const std::function<int16_t(int c, int r)>& inside) {
  MapFile map;
  map.columns = 38;
  map.rows = 26;
  map.width = 40;
  map.height = 44;
  map.hexes.assign(size_t(3 * map.columns * map.rows), 0);
  for (int r = 0; r < map.rows; ++r)
    for (int c = 0; c < map.columns; ++c)
      map.Terrain(c, r) = c < 2 || r < 1 || r > map.rows - 2 ? int16_t(kOcean) : inside(c, r);
  run.WriteGameFile("ostrel.bin", map.Bytes());
  const Picture picture(2);
  for (const char* q : {"01", "02", "03", "04"})
    run.WriteGameFile(std::string("ostrel") + q + ".bmp", picture.Bmp());
}

}  // namespace ostrel::test
