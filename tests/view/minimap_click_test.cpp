// A left click on the minimap centres the map window on the point clicked,
// as far as the map goes; other clicks, and clicks while the minimap is
// off, leave the view alone.
#include "view/minimap.h"

#include <gtest/gtest.h>

#include "base/mouse_buttons.h"
#include "support/test_game.h"

namespace ostrel {
namespace {

// 30 x 18 hexes of 40 x 44 pixels: the minimap spans x 640..790, y 10..100.
Game SmallMap() {
  Game g = test::MakeGame(30, 18);
  test::SmallHexGrid(g);
  return g;
}
ScreenState SmallView(const Game& g) {
  ScreenState v;
  test::FitView(g, v);
  return v;
}

TEST(MinimapClick, CentresTheViewOnThePointClicked) {
  const struct {
    int x, y;
    int wantX, wantY;
  } cases[] = {
      // The middle of hex column 15 (x 715..719) is map x 15.5 x 40 = 620:
      // 620 - 375 = 245; row 9 (y 55..59), 9.5 x 44 = 418: 418 - 230 = 188.
      {717, 57, 245, 188},
      {640, 10, 0, 0},                     // the top left corner: clamped
      {790, 100, 30 * 40 - 750, 18 * 44 - 460 - 22},  // the bottom right: clamped
      {700, 30, 109, 0},                  // (12.1 x 40 = 484) - 375; row 4.1: the top
  };
  for (const auto& c : cases) {
    Game g = SmallMap();
    ScreenState v = SmallView(g);
    v.ScrollX = 100;
    v.ScrollY = 100;
    EXPECT_TRUE(MinimapClick(g, v, c.x, c.y, kLeftButton)) << c.x << "," << c.y;
    EXPECT_EQ(v.ScrollX, c.wantX) << c.x << "," << c.y;
    EXPECT_EQ(v.ScrollY, c.wantY) << c.x << "," << c.y;
  }
}

TEST(MinimapClick, OnlyALeftClickOnTheShownMinimap) {
  const struct {
    const char* what;
    int x, y, buttons;
    bool shown;
  } cases[] = {
      {"left of it", 639, 50, kLeftButton, true},
      {"below it", 700, 101, kLeftButton, true},
      {"the right button", 700, 50, kRightButton, true},
      {"both buttons", 700, 50, kBothButtons, true},
      {"no button", 700, 50, kNoButton, true},
      {"the minimap off", 700, 50, kLeftButton, false},
  };
  for (const auto& c : cases) {
    Game g = SmallMap();
    ScreenState v = SmallView(g);
    v.ShowMinimap = c.shown ? -1 : 0;
    v.ScrollX = 100;
    v.ScrollY = 100;
    EXPECT_FALSE(MinimapClick(g, v, c.x, c.y, c.buttons)) << c.what;
    EXPECT_EQ(v.ScrollX, 100) << c.what;
    EXPECT_EQ(v.ScrollY, 100) << c.what;
  }
}

}  // namespace
}  // namespace ostrel
