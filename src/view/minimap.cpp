// The small map of the whole island in the top right corner, with the frame
// of the part seen in the map window.
#include "view/minimap.h"

#include <algorithm>

#include "base/geometry.h"
#include "base/mouse_buttons.h"
#include "base/text_util.h"
#include "view/map_window.h"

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

// Each hex is a 5-pixel square at the minimap's scale.
constexpr int kCell = 5;
constexpr int kTop = 10, kRight = 790;

// The offset that puts map pixel `centre` in the middle of a window `size`
// pixels long, kept within 0..most.
int16_t Centred(double centre, int size, int most) {
  return static_cast<int16_t>(std::clamp<long>(Nearest(centre - size / 2.0), 0, std::max(most, 0)));
}

}  // namespace

bool MinimapClick(Game& game, ScreenState& screen, int mx, int my, int buttons) {
  if (screen.ShowMinimap == 0 || buttons != kLeftButton) return false;
  const int left = kRight - kCell * game.MapColumns;
  if (!PointInRect(mx, my, left, kTop, kRight, kTop + kCell * game.MapRows)) return false;
  // The middle of the pixel clicked, in hexes, then in map pixels.
  const double column = (mx - left + 0.5) / kCell, row = (my - kTop + 0.5) / kCell;
  screen.ScrollX = Centred(column * game.HexColumnWidth, kMapWindow.x2 - kMapWindow.x1, screen.MaxScrollX);
  screen.ScrollY = Centred(row * game.HexRowHeight, kMapWindow.y2 - kMapWindow.y1, screen.MaxScrollY);
  return true;
}

void Minimap(const Game& game, const ScreenState& screen, Kit& kit) {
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
    const int vx = left + 5 * (screen.ScrollX / game.HexColumnWidth);
    const int vy = 10 + 5 * (screen.ScrollY / game.HexRowHeight);
    kit.DrawBox(vx, vy, vx + 5 * screen.VisibleColumns, vy + 5 * screen.VisibleRows, 3);
  }
  kit.SetClip(0, 0, kScreenW, kScreenH);
  kit.DrawBox(left, 10, left + 5 * game.MapColumns, bottom, 4);
}

}  // namespace ostrel
