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
bool CounterInView(const Game& g, int column, int row) {
  const ScreenPoint o = HexOrigin(g, column, row, g.ScrollX, g.ScrollY);
  return PointInRect(o.x - kFollowLeft, o.y - kFollowTop, kMapWindow) &&
         PointInRect(o.x + kFollowRight, o.y + kFollowBottom, kMapWindow);
}

Game Wide() {
  Game g = test::TurnsGame(40, 30);
  test::SmallHexGrid(g);
  g.MaxScrollX = 1400;
  g.MaxScrollY = 1400;
  return g;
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
    Game g = Wide();
    g.ScrollX = int16_t(c.fromX);
    g.ScrollY = int16_t(c.fromY);
    EXPECT_EQ(ScrollToShowHexes(g, c.hexes), c.moves) << c.hexes.back().first;
    for (const auto& [column, row] : c.hexes) EXPECT_TRUE(CounterInView(g, column, row)) << column;
    // As little as it takes: one pixel less and a hex would be cut.
    if (!c.moves) continue;
    Game less = g;
    const int dx = g.ScrollX - c.fromX, dy = g.ScrollY - c.fromY;
    less.ScrollX = int16_t(g.ScrollX - (dx > 0) + (dx < 0));
    less.ScrollY = int16_t(g.ScrollY - (dy > 0) + (dy < 0));
    bool cut = false;
    for (const auto& [column, row] : c.hexes) cut = cut || !CounterInView(less, column, row);
    EXPECT_TRUE(cut) << c.hexes.back().first;
  }
}

TEST(FollowView, HexesTooFarApartShowTheLastAndTheMapEndHolds) {
  Game g = Wide();
  ASSERT_TRUE(ScrollToShowHexes(g, {{1, 1}, {35, 25}}));
  EXPECT_TRUE(CounterInView(g, 35, 25));
  Game end = Wide();
  end.MaxScrollX = 100;
  end.MaxScrollY = 50;
  ScrollToShowHexes(end, {{39, 29}});
  EXPECT_EQ(end.ScrollX, 100);
  EXPECT_EQ(end.ScrollY, 50);
  Game none = Wide();
  EXPECT_FALSE(ScrollToShowHexes(none, {{-1, 3}, {40, 2}}));  // off the map: nothing to show
  EXPECT_EQ(none.ScrollX, 0);
}

}  // namespace
}  // namespace ostrel
