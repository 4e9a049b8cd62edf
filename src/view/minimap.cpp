// The small map of the whole island in the top right corner, with the frame
// of the part seen in the map window.
#include "view/minimap.h"

namespace ostrel {

namespace {

int TerrainColour(int terrain) {
  switch (terrain) {
    case kHill: return 13;
    case kMountain:
    case kVolcano: return 14;
    case kOcean: return 7;
    default: return 5;
  }
}

}  // namespace

void Minimap(const Game& game, Kit& kit) {
  const int left = 790 - 5 * game.MapColumns;
  const int bottom = 10 + 5 * game.MapRows;
  kit.SetClip(left, 10, 790, bottom);
  const Layer& terrain = game.TerrainMap;
  for (int i = 0; i < game.MapColumns; ++i) {
    for (int j = 0; j < game.MapRows; ++j) {
      const int t = terrain.Inside(i, j) ? terrain(i, j) : 0;
      const int x = left + 5 * i, y = 10 + 5 * j + 2 * (i % 2);
      kit.FillBox(x, y, x + 5, y + 5, TerrainColour(t));
      if (t == kCity) kit.FillBox(x + 1, y + 1, x + 3, y + 3, 0);
    }
  }
  if (game.HexColumnWidth > 0 && game.HexRowHeight > 0) {
    const int vx = left + 5 * (game.ScrollX / game.HexColumnWidth);
    const int vy = 10 + 5 * (game.ScrollY / game.HexRowHeight);
    kit.DrawBox(vx, vy, vx + 5 * game.VisibleColumns, vy + 5 * game.VisibleRows, 3);
  }
  kit.SetClip(0, 0, kScreenW, kScreenH);
  kit.DrawBox(left, 10, left + 5 * game.MapColumns, bottom, 4);
}

}  // namespace ostrel
