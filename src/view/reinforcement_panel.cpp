// The panel on the map picture that lists the side's arrived reinforcements.
#include "view/reinforcement_panel.h"

#include <algorithm>

#include "base/geometry.h"
#include "view/counters.h"
#include "view/map_window.h"

namespace ostrel {

PanelPlace ReinforcementPanelPlace(const Game& game, const ScreenState& screen) {
  const int n = game.ReinforcementList[0];
  PanelPlace place{556 - screen.ScrollX, 180 - screen.ScrollY, MaxOf(54 * n + 8, 124), 50};
  if (game.SideToMove == kAllied) {
    place.x = 777 - screen.ScrollX - place.w;
    place.y = 820 - screen.ScrollY;
  }
  return place;
}

namespace {
constexpr int kTitleHeight = 16;  // the title bar above the counters

// The offset within [lo, hi] nearest to `now`, kept on the map.
int16_t OffsetWithin(int now, int lo, int hi, int most) {
  return static_cast<int16_t>(std::clamp(std::max(lo, std::min(now, hi)), 0, std::max(most, 0)));
}
}  // namespace

void ScrollToReinforcementPanel(Game& game, ScreenState& screen) {
  const PanelPlace p = ReinforcementPanelPlace(game, screen);
  // The panel's box with the view at (0, 0); shown whole when left - x and
  // right - x lie within the window, and the same down the screen.
  const int left = p.x + screen.ScrollX, right = left + p.w;
  const int top = p.y - kTitleHeight + screen.ScrollY, bottom = p.y + p.h + screen.ScrollY;
  screen.ScrollX = OffsetWithin(screen.ScrollX, right - kMapWindow.x2, left - kMapWindow.x1, screen.MaxScrollX);
  screen.ScrollY = OffsetWithin(screen.ScrollY, bottom - kMapWindow.y2, top - kMapWindow.y1, screen.MaxScrollY);
}

void ReinforcementPanel(const Game& game, const ScreenState& screen, Kit& kit) {
  kit.SetClip(kMapWindow.x1, kMapWindow.y1, kMapWindow.x2, kMapWindow.y2);
  const auto& list = game.ReinforcementList;
  const int n = list[0];
  const PanelPlace place = ReinforcementPanelPlace(game, screen);
  const int px = place.x, py = place.y, w = place.w;
  kit.FillBox(px, py - 16, px + w, py + 50, 3);
  kit.DrawText(px, py - 16, "X", 0, 4);
  kit.DrawText(px + 12, py - 16, "Reinforcements", 4, -1);
  for (int k = 1; k <= n; ++k) {
    const int cx = px + 54 * k - 50;
    DrawCounter(game, screen, kit, cx, py, list[size_t(k)]);
    if (list[size_t(k)] == game.SelectedUnit) {
      kit.DrawBox(cx - 1, py + 3, cx + 45, py + 47, 4);
      kit.DrawBox(cx - 2, py + 2, cx + 46, py + 48, 4);
    }
  }
}

}  // namespace ostrel
