// The view that follows the other side's actions: it moves as little as it
// takes for the action's hexes to be seen, not at all when they are, and no
// further than the map goes.
#include "view/follow_view.h"

#include <gtest/gtest.h>

#include "base/geometry.h"
#include "support/test_game.h"
#include "view/hex_geometry.h"
#include "view/map_window.h"

namespace ostrel {
namespace {

// The counters on the hex, with their margin, inside the map window.
bool CounterInView(const Game& g, const ScreenState& v, int column, int row) {
  const ScreenPoint o = HexOrigin(g, column, row, v.ScrollX, v.ScrollY);
  return PointInRect(o.x - kFollowLeft, o.y - kFollowTop, kMapWindow) &&
         PointInRect(o.x + kFollowRight, o.y + kFollowBottom, kMapWindow);
}

Game Wide() {
  Game g = test::TurnsGame(40, 30);
  test::SmallHexGrid(g);
  return g;
}
ScreenState View() {
  ScreenState v;
  v.MaxScrollX = 1400;
  v.MaxScrollY = 1400;
  return v;
}

TEST(FollowView, TheActionsHexesComeIntoViewAsLittleAsItTakes) {
  const struct {
    HexList hexes;
    int fromX, fromY;
    bool moves;
  } cases[] = {
      {{{3, 3}}, 0, 0, false},             // in view already
      {{{3, 3}, {4, 3}}, 0, 0, false},
      {{{20, 3}}, 0, 0, true},              // off to the right
      {{{3, 20}}, 0, 0, true},              // below
      {{{2, 2}}, 600, 600, true},           // above and to the left
      {{{20, 20}, {21, 20}}, 0, 0, true},   // a move: both ends
  };
  for (const auto& c : cases) {
    const Game g = Wide();
    ScreenState v = View();
    v.ScrollX = int16_t(c.fromX);
    v.ScrollY = int16_t(c.fromY);
    EXPECT_EQ(ScrollToShowHexes(g, v, c.hexes), c.moves) << c.hexes.back().first;
    for (const auto& [column, row] : c.hexes) EXPECT_TRUE(CounterInView(g, v, column, row)) << column;
    // As little as it takes: one pixel less and a hex would be cut.
    if (!c.moves) continue;
    ScreenState less = v;
    const int dx = v.ScrollX - c.fromX, dy = v.ScrollY - c.fromY;
    less.ScrollX = int16_t(v.ScrollX - (dx > 0) + (dx < 0));
    less.ScrollY = int16_t(v.ScrollY - (dy > 0) + (dy < 0));
    bool cut = false;
    for (const auto& [column, row] : c.hexes) cut = cut || !CounterInView(g, less, column, row);
    EXPECT_TRUE(cut) << c.hexes.back().first;
  }
}

TEST(FollowView, HexesTooFarApartShowTheLastAndTheMapEndHolds) {
  const Game g = Wide();
  ScreenState v = View();
  ASSERT_TRUE(ScrollToShowHexes(g, v, {{1, 1}, {35, 25}}));
  EXPECT_TRUE(CounterInView(g, v, 35, 25));
  ScreenState end = View();
  end.MaxScrollX = 100;
  end.MaxScrollY = 50;
  ScrollToShowHexes(g, end, {{39, 29}});
  EXPECT_EQ(end.ScrollX, 100);
  EXPECT_EQ(end.ScrollY, 50);
  ScreenState none = View();
  EXPECT_FALSE(ScrollToShowHexes(g, none, {{-1, 3}, {40, 2}}));  // off the map: nothing to show
  EXPECT_EQ(none.ScrollX, 0);
}

}  // namespace
}  // namespace ostrel
