// Hexes to pixels and back, hex edges, hex numbers and the scroll bars.
#include "state/hex_label.h"
#include "view/hex_geometry.h"
#include "view/scroll_bars.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"

namespace ostrel {
namespace {

using test::SmallGame;

// The map window starts at (10, 110). Odd columns start at its top, even ones half of the 44 pixel
// row higher, so hex 0,0 has y = 110 - 22 = 88.
TEST(HexOrigin, EvenColumnsSitHalfARowHigher) {
  const Game g = SmallGame();
  const ScreenPoint a = HexOrigin(g, 0, 0, 0, 0);
  const ScreenPoint b = HexOrigin(g, 1, 0, 0, 0);
  EXPECT_EQ(a.x, 10);
  EXPECT_EQ(a.y, 88);
  EXPECT_EQ(b.x, 50);
  EXPECT_EQ(b.y, 110);
  const ScreenPoint c = HexOrigin(g, 3, 2, 30, 50);
  EXPECT_EQ(c.x, 10 + 120 - 30);
  EXPECT_EQ(c.y, 2 * 44 - 50 + 110);  // odd column: no shift
}

TEST(HexOrigin, RowsOrientationShiftsEvenRowsLeft) {
  Game g = SmallGame();
  g.GridOrientation = 0;
  g.HexColumnWidth = 41;  // half a box of 20.5: 10 + 0 - 20.5 rounds to even
  EXPECT_EQ(HexOrigin(g, 0, 0, 0, 0).x, -10);  // -10.5 -> -10
  EXPECT_EQ(HexOrigin(g, 0, 0, 0, 0).y, 110);
  // An odd row is not shifted: x = 10 + 41 and y = 110 + 44.
  EXPECT_EQ(HexOrigin(g, 1, 1, 0, 0).x, 51);
  EXPECT_EQ(HexOrigin(g, 1, 1, 0, 0).y, 154);
}

struct PointCase {
  int mx, my, scrollX, scrollY, column, row;
};

// The column must be known before the row, because its parity decides where the rows start. At x =
// 49 the column is 0, with rows from y = 88: y = 131 is 43 pixels down, still row 0, and 132
// begins row 1. Above the window, (80 - 88) / 44 must give -1, where truncation would give row 0.
TEST(ScreenToHex, FindsColumnThenRowWithFloor) {
  const PointCase cases[] = {
      {10, 110, 0, 0, 0, 0},  {50, 110, 0, 0, 1, 0}, {50, 153, 0, 0, 1, 0},
      {50, 154, 0, 0, 1, 1},  {49, 131, 0, 0, 0, 0}, {49, 132, 0, 0, 0, 1},
      {10, 80, 0, 0, 0, -1},  // above the window: floor, not truncation
      {9, 200, 0, 0, -1, 2},  // column -1 counts as even
      {10, 110, 40, 44, 1, 1},
  };
  for (const auto& c : cases) {
    Game g = SmallGame();
    ScreenState v = test::SmallScreen(g);
    const std::optional<HexPos> hex = HexAtPoint(g, c.mx, c.my, c.scrollX, c.scrollY);
    ASSERT_TRUE(hex.has_value());
    EXPECT_EQ(hex->column, c.column) << c.mx << "," << c.my;
    EXPECT_EQ(hex->row, c.row) << c.mx << "," << c.my;
    ScreenToHex(g, v, c.mx, c.my, c.scrollX, c.scrollY);
    EXPECT_EQ(v.HexColumn, c.column) << c.mx << "," << c.my;
    EXPECT_EQ(v.HexRow, c.row) << c.mx << "," << c.my;
  }
}

// Without a map the stored hex keeps its old value instead of being cleared, so a caller can't
// tell from HexColumn alone that nothing was found.
TEST(ScreenToHex, NoMapLoadedNoHex) {
  Game g;
  ScreenState v;
  v.HexColumn = 5;
  EXPECT_FALSE(HexAtPoint(g, 100, 200, 0, 0).has_value());
  ScreenToHex(g, v, 100, 200, 0, 0);
  EXPECT_EQ(v.HexColumn, 5);
}

// ScreenToHex does not check the map's size: (700 - 10) / 40 gives column 17 on a map of 2
// columns. Code that indexes a layer with the result has to ask OnMapHex first, which counts from
// 0 and refuses negative values.
TEST(ScreenToHex, HexesOffTheMapAreStillWritten) {
  Game g = SmallGame(2, 2);
  ScreenState v = test::SmallScreen(g);
  ScreenToHex(g, v, 700, 500, 0, 0);
  EXPECT_EQ(v.HexColumn, 17);
  EXPECT_EQ(v.HexRow, 8);
  EXPECT_FALSE(OnMapHex(g, v.HexColumn, v.HexRow));
  EXPECT_TRUE(OnMapHex(g, 1, 1));
  EXPECT_FALSE(OnMapHex(g, 2, 1));
  EXPECT_FALSE(OnMapHex(g, 0, -1));
}

// Here the row's parity shifts the columns, so the row comes first. In row 0 the boxes start at x
// = -10, which puts x = 10 in column 0 and x = 30 exactly at the start of column 1.
TEST(ScreenToHex, RowsOrientationFindsRowFirst) {
  Game g = SmallGame();
  ScreenState v = test::SmallScreen(g);
  g.GridOrientation = 0;
  ScreenToHex(g, v, 10, 110, 0, 0);  // even row: boxes start 20 pixels left
  EXPECT_EQ(v.HexColumn, 0);
  EXPECT_EQ(v.HexRow, 0);
  ScreenToHex(g, v, 10, 154, 0, 0);  // odd row 1
  EXPECT_EQ(v.HexColumn, 0);
  EXPECT_EQ(v.HexRow, 1);
  ScreenToHex(g, v, 30, 110, 0, 0);
  EXPECT_EQ(v.HexColumn, 1);
}

// The inset of 10 places the top corners at x + 10 and x + 30 of the 40 pixel box; the right
// corner lies at half the height, y + 22. Sides 1, 2 and 3 run clockwise from the top edge.
TEST(HexsideSegment, TopAndRightEdgesOfAFlatTopHex) {
  Game g = SmallGame();
  ScreenState v = test::SmallScreen(g);
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  HexsideSegment(g, v, 100, 200, 1, x1, y1, x2, y2);
  EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{110, 200, 130, 200}));
  HexsideSegment(g, v, 100, 200, 2, x1, y1, x2, y2);
  EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{130, 200, 150, 222}));
  HexsideSegment(g, v, 100, 200, 3, x1, y1, x2, y2);
  EXPECT_EQ((std::array{x1, y1, x2, y2}), (std::array{150, 222, 130, 244}));
  // Other side numbers must leave the caller's four values as they were, hence the 7s.
  for (int side : {0, 4, -1}) {
    int a = 7, b = 7, c = 7, d = 7;
    HexsideSegment(g, v, 100, 200, side, a, b, c, d);
    EXPECT_EQ((std::array{a, b, c, d}), (std::array{7, 7, 7, 7}));
  }
  // The sum is rounded, not the half height alone: 200 + 22.5 gives 222, but 201 + 22.5 = 223.5
  // gives 224.
  g.HexRowHeight = 45;  // the middle corner rounds half to even
  HexsideSegment(g, v, 100, 200, 2, x1, y1, x2, y2);
  EXPECT_EQ(y2, 222);
  HexsideSegment(g, v, 100, 201, 2, x1, y1, x2, y2);
  EXPECT_EQ(y2, 224);
}

struct LabelCase {
  int16_t prime;
  int column;
  std::string label;
};

// The number is padded with zeros on the left and then only its last four characters are kept, a
// minus sign counting as one: -5 becomes "00-5", while -1234 loses its sign.
TEST(HexLabel, AlwaysFourCharacters) {
  const LabelCase cases[] = {{304, 0, "0304"}, {12345, 0, "2345"}, {-5, 0, "00-5"},
                             {0, 0, "0000"},   {7, 0, "0007"},     {-1234, 0, "1234"},
                             {32767, 1, "2768"}};  // 16 bits wrap to -32768
  for (const auto& c : cases) {
    Game g = SmallGame();
    g.GridParams = {0, c.prime, 0, 0, 0, 1};
    EXPECT_EQ(HexLabel(g, c.column, 0), c.label) << c.prime;
  }
}

TEST(HexLabel, ParityOffsetFollowsTheOrientation) {
  Game g = SmallGame();
  g.GridParams = {0, 1000, 1, 10, 20, 100};  // prime, row x1, even 10, odd 20, column x100
  // 1000 + 4 for the row + 20 for the odd column + 3 * 100 = 1324.
  EXPECT_EQ(HexLabel(g, 3, 4), "1324");  // odd column
  EXPECT_EQ(HexLabel(g, 2, 4), "1214");
  EXPECT_EQ(HexLabel(g, -1, 0), "0910");  // negative odd counts as even
  g.GridOrientation = 0;
  EXPECT_EQ(HexLabel(g, 3, 4), "1314");  // row 4 even
  EXPECT_EQ(HexLabel(g, 3, 5), "1325");
}

// The vertical thumb of SmallGame: L = 211600 / 1188 = 178.11..
float VerticalThumb() { return 211600.0f / 1188.0f; }

// A click above the thumb moves its top edge to the click. With the thumb at 120, a click at 119
// gives 706 * 119 / 281.89, so ScrollY goes from 300 to 298. The thumb's own rows, from its top
// row on, change nothing.
TEST(ScrollBarClick, VerticalThumbTopEdge) {
  Game g = SmallGame();
  ScreenState v = test::SmallScreen(g);
  v.ScrollY = 300;
  const float L = VerticalThumb();
  const int T = int(Nearest((460.0f - L) * 300.0f / 706.0f));  // 120
  ScrollBarClick(g, v, 764, 110 + T, 1);
  EXPECT_EQ(v.ScrollY, 300) << "on the thumb's top row";
  ScrollBarClick(g, v, 764, 110 + T + int(L), 1);
  EXPECT_EQ(v.ScrollY, 300) << "on the thumb";
  ScrollBarClick(g, v, 764, 110 + T - 1, 1);
  EXPECT_EQ(v.ScrollY, Nearest(706.0f * float(T - 1) / (460.0f - L)));
  EXPECT_LT(v.ScrollY, 300);
}

// Below the thumb the thumb's length is taken off first: a click 300 pixels down the track puts
// the top at 300 - 178.11 = 121.89, which is ScrollY 305.
TEST(ScrollBarClick, BelowTheThumbBringsItsBottomToTheClick) {
  Game g = SmallGame();
  ScreenState v = test::SmallScreen(g);
  v.ScrollY = 0;
  ScrollBarClick(g, v, 760, 110 + 300, 1);
  EXPECT_EQ(v.ScrollY, Nearest(706.0f * (300.0f - VerticalThumb()) / (460.0f - VerticalThumb())));
  // Past the end of the track: the view stops at the map's edge.
  ScrollBarClick(g, v, 768, 599, 1);
  EXPECT_EQ(v.ScrollY, 706);
}

// T includes the window's left edge of 10 while e is measured from that edge, so at ScrollX 0 the
// thumb covers e from 10 on. A click at e = 9 therefore counts as left of it and sets ScrollX to
// 19.
TEST(ScrollBarClick, HorizontalBarCarriesItsScreenOffset) {
  Game g = SmallGame();
  ScreenState v = test::SmallScreen(g);
  v.ScrollX = 0;
  const float L = 562500.0f / 1600.0f;  // 351.56
  // T = 10 and e = mx - 10: a click at x = 19 (e = 9) is left of T.
  ScrollBarClick(g, v, 19, 574, 1);
  EXPECT_EQ(v.ScrollX, Nearest(850.0f * 9.0f / (750.0f - L)));
  v.ScrollX = 0;
  ScrollBarClick(g, v, 20, 574, 1);  // e = 10 = T: on the thumb
  EXPECT_EQ(v.ScrollX, 0);
  ScrollBarClick(g, v, 10 + 500, 570, 1);
  EXPECT_EQ(v.ScrollX, Nearest(850.0f * (500.0f - L) / (750.0f - L)));
  ScrollBarClick(g, v, 770, 578, 1);  // e = 760: clamped to the map
  EXPECT_EQ(v.ScrollX, 850);
}

// Both clicks lie past the thumbs, 390 pixels along each track, so button value 1 would scroll
// there. Value 3, the left button with another one held, must not.
TEST(ScrollBarClick, OnlyTheLeftButtonAloneScrolls) {
  for (int buttons : {0, 2, 3}) {
    Game g = SmallGame();
    ScreenState v = test::SmallScreen(g);
    ScrollBarClick(g, v, 764, 500, buttons);
    ScrollBarClick(g, v, 400, 574, buttons);
    EXPECT_EQ(v.ScrollX, 0);
    EXPECT_EQ(v.ScrollY, 0);
  }
}

// The point (764, 574) is level with the horizontal bar but in the vertical bar's columns, so only
// ScrollY may change. The second click shows that the horizontal bar still answers away from the
// corner.
TEST(ScrollBarClick, TheCornerBelongsToTheVerticalBar) {
  Game g = SmallGame();
  ScreenState v = test::SmallScreen(g);
  v.ScrollX = 425;
  v.ScrollY = 0;
  ScrollBarClick(g, v, 764, 574, 1);  // d = 464 > L + T
  EXPECT_EQ(v.ScrollX, 425);
  EXPECT_GT(v.ScrollY, 0);
  ScrollBarClick(g, v, 100, 574, 1);
  EXPECT_NE(v.ScrollX, 425);
}

// A map smaller than the window has negative scroll limits, and by the usual formula a vertical
// thumb of 211600 / 220 = 961 pixels on a track of 460. The clicks must leave the view at 0 and
// not pull it to a negative limit.
TEST(ScrollBarClick, MapNoLargerThanTheViewDoesNotScroll) {
  Game g = SmallGame(10, 5);
  ScreenState v = test::SmallScreen(g);
  v.MaxScrollX = -350;
  v.MaxScrollY = -262;
  ScrollBarClick(g, v, 764, 500, 1);
  ScrollBarClick(g, v, 700, 574, 1);
  EXPECT_EQ(v.ScrollX, 0);
  EXPECT_EQ(v.ScrollY, 0);
}

}  // namespace
}  // namespace ostrel
