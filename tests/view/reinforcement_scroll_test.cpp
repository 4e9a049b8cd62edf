// A Reinforcements phase with units to place: the view moves as little as
// it takes to show the whole panel in the map window, and no further than
// the map goes.
#include <gtest/gtest.h>

#include "base/geometry.h"
#include "rules/reinforcements.h"
#include "support/test_game.h"
#include "view/map_window.h"
#include "view/reinforcement_panel.h"

namespace ostrel {
namespace {

// The panel's box (title bar included) at the game's view.
Rect Box(const Game& g, const ScreenState& v) {
  const PanelPlace p = ReinforcementPanelPlace(g, v);
  return {p.x, p.y - 16, p.x + p.w, p.y + p.h};
}
bool Inside(const Rect& r) {
  return PointInRect(r.x1, r.y1, kMapWindow) && PointInRect(r.x2, r.y2, kMapWindow);
}

TEST(ReinforcementScroll, TheWholePanelComesIntoTheMapWindow) {
  const struct {
    int16_t side;
    int listed;
    int fromX, fromY, maxX, maxY;
    int wantX, wantY;
  } cases[] = {
      // AXIS: x 556 .. 556 + w, y 164 .. 230 with the view at (0, 0).
      {kAxis, 2, 0, 0, 900, 900, 0, 0},        // in view already: no move
      {kAxis, 2, 300, 400, 900, 900, 300, 54},  // only as far as it takes
      {kAxis, 9, 0, 0, 900, 900, 556 + 54 * 9 + 8 - 760, 0},
      // ALLIED: x 777 - w .. 777, y 804 .. 870.
      {kAllied, 3, 0, 0, 900, 900, 17, 300},
      {kAllied, 3, 400, 800, 900, 900, 400, 694},
      {kAllied, 3, 0, 0, 10, 200, 10, 200},     // the map ends first
  };
  for (const auto& c : cases) {
    Game g = test::TurnsGame(12, 8);
    ScreenState v;
    g.SideToMove = c.side;
    g.ReinforcementList[0] = static_cast<int16_t>(c.listed);
    v.ScrollX = static_cast<int16_t>(c.fromX);
    v.ScrollY = static_cast<int16_t>(c.fromY);
    v.MaxScrollX = static_cast<int16_t>(c.maxX);
    v.MaxScrollY = static_cast<int16_t>(c.maxY);
    ScrollToReinforcementPanel(g, v);
    EXPECT_EQ(v.ScrollX, c.wantX) << c.side << " " << c.listed << " " << c.fromX;
    EXPECT_EQ(v.ScrollY, c.wantY) << c.side << " " << c.listed << " " << c.fromY;
    if (c.maxX == 900) {
      EXPECT_TRUE(Inside(Box(g, v))) << c.side << " " << c.listed;
    }
  }
}

}  // namespace
}  // namespace ostrel
