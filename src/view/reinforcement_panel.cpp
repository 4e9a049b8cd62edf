// The panel on the map picture that lists the side's arrived reinforcements.
#include "base/geometry.h"
#include "rules/reinforcements.h"
#include "view/counters.h"
#include "view/map_window.h"

namespace ostrel {

void ReinforcementPanel(Game& game, Kit& kit) {
  kit.SetClip(kMapWindow.x1, kMapWindow.y1, kMapWindow.x2, kMapWindow.y2);
  ListArrivals(game);
  auto& list = game.ReinforcementList;
  const int n = list[0];
  const int w = MaxOf(54 * n + 8, 124);
  int px = 556 - game.ScrollX, py = 180 - game.ScrollY;
  if (game.SideToMove == kAllied) {
    px = 777 - game.ScrollX - w;
    py = 820 - game.ScrollY;
  }
  list[11] = int16_t(px);
  list[12] = int16_t(py);
  list[13] = int16_t(w);
  list[14] = 50;
  kit.FillBox(px, py - 16, px + w, py + 50, 3);
  kit.DrawText(px, py - 16, "X", 0, 4);
  kit.DrawText(px + 12, py - 16, "Reinforcements", 4, -1);
  for (int k = 1; k <= n; ++k) {
    const int cx = px + 54 * k - 50;
    DrawCounter(game, kit, cx, py, list[size_t(k)]);
    if (list[size_t(k)] == game.SelectedUnit) {
      kit.DrawBox(cx - 1, py + 3, cx + 45, py + 47, 4);
      kit.DrawBox(cx - 2, py + 2, cx + 46, py + 48, 4);
    }
  }
}

}  // namespace ostrel
