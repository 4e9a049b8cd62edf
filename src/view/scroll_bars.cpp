// The scroll bars: a left click beside the thumb moves the view offset.
#include "view/scroll_bars.h"

#include <algorithm>

#include "base/mouse_buttons.h"
#include "base/text_util.h"

namespace ostrel {

namespace {

// The new offset of one bar, or `offset` when the click is on the thumb.
// `pos` is the click measured from the track's start, `top` the thumb's top
// as the bar computes it, `track` the track's length in pixels.
int16_t BarOffset(int16_t offset, int16_t maxOffset, float thumb, float top,
                  int pos, float track) {
  long result = offset;
  if (float(pos) < top) {
    result = Nearest(float(maxOffset) * float(pos) / (track - thumb));
  } else if (float(pos) > thumb + top) {
    result = Nearest(float(maxOffset) * (float(pos) - thumb) / (track - thumb));
  }
  // A click past the end of the track would put the view beyond the map.
  return int16_t(std::clamp<long>(result, 0, maxOffset));
}

}  // namespace

void ScrollBarClick(Game& game, ScreenState& screen, int mx, int my, int buttons) {
  if (buttons != kLeftButton) return;
  const int16_t mapHigh = int16_t(game.MapRows * game.HexRowHeight);
  const int16_t mapWide = int16_t(game.MapColumns * game.HexColumnWidth);
  if (mx - 760 >= 0 && mx - 760 <= 8 && my - 110 >= 0 && my - 110 <= 570) {
    if (mapHigh <= 0 || screen.MaxScrollY <= 0) return;  // nothing to scroll
    const float thumb = 211600.0f / float(mapHigh);
    const float top =
        float(Nearest((460.0f - thumb) * float(screen.ScrollY) / float(screen.MaxScrollY)));
    screen.ScrollY = BarOffset(screen.ScrollY, screen.MaxScrollY, thumb, top, my - 110, 460.0f);
  } else if (mx - 10 >= 0 && mx - 10 <= 760 && my - 570 >= 0 && my - 570 <= 8) {
    if (mapWide <= 0 || screen.MaxScrollX <= 0) return;
    const float thumb = 562500.0f / float(mapWide);
    const float top = float(
        Nearest((750.0f - thumb) * float(screen.ScrollX) / float(screen.MaxScrollX) + 10.0f));
    screen.ScrollX = BarOffset(screen.ScrollX, screen.MaxScrollX, thumb, top, mx - 10, 750.0f);
  }
}

}  // namespace ostrel

namespace ostrel {

namespace {

// Where the thumb starts along the free part of its track. A map no larger
// than the view has nothing to scroll: the thumb stays at the start.
float ThumbStart(float freeLength, int16_t offset, int16_t maxOffset) {
  if (maxOffset <= 0) return 0.0f;
  return freeLength * float(offset) / float(maxOffset);
}

}  // namespace

void DrawScrollBars(const Game& game, const ScreenState& screen, Kit& kit) {
  const int16_t mapHigh = int16_t(game.MapRows * game.HexRowHeight);
  const int16_t mapWide = int16_t(game.MapColumns * game.HexColumnWidth);
  kit.FillBox(760, 110, 768, 570, 4);
  if (mapHigh > 0) {
    const float length = 211600.0f / float(mapHigh);
    // A map no higher than the view has nothing to scroll: thumb at the top.
    const float top = float(Nearest(ThumbStart(460.0f - length, screen.ScrollY, screen.MaxScrollY) + 110.0f));
    kit.FillBox(760, int(top), 768, int(Nearest(top + length)), 3);
  }
  kit.FillBox(10, 570, 760, 578, 4);
  if (mapWide > 0) {
    const float length = 562500.0f / float(mapWide);
    const float left = float(Nearest(ThumbStart(750.0f - length, screen.ScrollX, screen.MaxScrollX) + 10.0f));
    kit.FillBox(int(left), 570, int(Nearest(left + length)), 578, 3);
  }
}

}  // namespace ostrel
