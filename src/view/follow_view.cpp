/*
 * Scrolls the map window no further than needed to bring a list of hexes into view. The hexes are
 * enclosed in one box with margins, measured on the unscrolled map picture, and each axis then
 * gets its own offset. When the box is larger than the window, the last hex of the list alone is
 * followed. Only the offsets in the screen state change; nothing is drawn, and the result tells
 * whether they moved.
 */
#include "view/follow_view.h"

#include <algorithm>

#include "view/hex_geometry.h"
#include "view/map_window.h"

namespace ostrel {

namespace {

struct Box {
  int x1, y1, x2, y2;  // on the map picture (the view at 0, 0)
};

bool BoxOf(const Game& game, const HexList& hexes, Box* box) {
  bool any = false;
  for (const auto& [column, row] : hexes) {
    // Hexes off the map are skipped; if none is left, the box stays unset and the result is false.
    if (column < 0 || row < 0 || column >= game.MapColumns || row >= game.MapRows) continue;
    const ScreenPoint o = HexOrigin(game, column, row, 0, 0);
    const Box b{o.x - kFollowLeft, o.y - kFollowTop, o.x + kFollowRight, o.y + kFollowBottom};
    *box = any ? Box{std::min(box->x1, b.x1), std::min(box->y1, b.y1), std::max(box->x2, b.x2),
                     std::max(box->y2, b.y2)}
               : b;
    any = true;
  }
  return any;
}

bool Fits(const Box& b) {
  return b.x2 - b.x1 <= kMapWindow.x2 - kMapWindow.x1 && b.y2 - b.y1 <= kMapWindow.y2 - kMapWindow.y1;
}

// The offset nearest to `now` that shows [lo, hi] in [w1, w2], kept on the map.
int16_t OffsetShowing(int now, int lo, int hi, int w1, int w2, int most) {
  // The bounds are in order only if the span fits the window, which Fits checks first. With a
  // window of 0 to 600 and a span of 700 to 900, offsets 300 to 700 show it: 0 becomes 300 and 500
  // stays.
  const int shown = std::clamp(now, hi - w2, lo - w1);
  return static_cast<int16_t>(std::clamp(shown, 0, std::max(most, 0)));
}

}  // namespace

bool ScrollToShowHexes(const Game& game, ScreenState& screen, const HexList& hexes) {
  Box box{};
  if (!BoxOf(game, hexes, &box)) return false;
  // An empty list has already returned above, so back() is valid. The box of a single hex is not
  // tested again, so the follow margins must stay smaller than the window.
  if (!Fits(box) && !BoxOf(game, HexList{hexes.back()}, &box)) return false;
  const int16_t x = OffsetShowing(screen.ScrollX, box.x1, box.x2, kMapWindow.x1, kMapWindow.x2, screen.MaxScrollX);
  const int16_t y = OffsetShowing(screen.ScrollY, box.y1, box.y2, kMapWindow.y1, kMapWindow.y2, screen.MaxScrollY);
  const bool moved = x != screen.ScrollX || y != screen.ScrollY;
  screen.ScrollX = x;
  screen.ScrollY = y;
  return moved;
}

}  // namespace ostrel
