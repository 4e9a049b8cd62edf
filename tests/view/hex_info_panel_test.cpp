// The hex information panel follows the pointer inside the map window.
#include "view/hex_info_panel.h"

#include <gtest/gtest.h>

#include "support/script_kit.h"
#include "drawing_fixture.h"

namespace ostrel {
namespace {

using test::PlaceUnit;
using test::ShowsText;
using test::SmallGame;
using test::TestKit;

// The panel works out the hex from the pointer itself and writes from x = 0 in rows 16 pixels
// apart, starting at y = 32. The label is 3 * 100 + 4 under these grid parameters.
TEST(HexInfoPanel, ThreeLinesInTheLargeFont) {
  Game g = SmallGame();
  ScreenState v = test::SmallScreen(g);
  g.GridParams = {0, 0, 1, 0, 0, 100};
  g.TerrainMap(3, 4) = kHill;
  g.ControlMap(3, 4) = 1;
  TestKit tk;
  tk.kit.SelectFont(0);
  // Column 3 is odd: rows start at y = 110; (130, 300) lies in row 4.
  const Game before = g;
  const ScreenState beforeScreen = v;
  HexInfoPanel(g, v, tk.kit, 130, 300);
  EXPECT_EQ(v.HexColumn, beforeScreen.HexColumn);  // drawing only: the main loop keeps the hex
  // Font 0 was chosen before the call: the panel switches to font 1 and leaves it selected for
  // whatever draws next.
  EXPECT_EQ(tk.kit.SelectedFont(), 1);
  const Page& p = tk.kit.PageAt(tk.kit.DrawPage());
  EXPECT_TRUE(ShowsText(p, 0, 32, "HEX: 0304", 3, 0));
  EXPECT_TRUE(ShowsText(p, 0, 48, "Terrain:Hill     3", 3, 0));
  EXPECT_TRUE(ShowsText(p, 0, 64, "Control:ALLIED", 3, 0));
}

// With the flag at -1 the first line gives the raw layer indices in place of the printed hex
// number. The control layer was not set here and reads as "None".
TEST(HexInfoPanel, ArrayCoordinates) {
  Game g = SmallGame();
  ScreenState v = test::SmallScreen(g);
  v.ShowArrayCoords = -1;
  TestKit tk;
  HexInfoPanel(g, v, tk.kit, 130, 300);
  EXPECT_TRUE(ShowsText(tk.kit.PageAt(0), 0, 32, "HEX: X= 3  Y= 4 ", 3, 0));
  EXPECT_TRUE(ShowsText(tk.kit.PageAt(0), 0, 64, "Control:None  ", 3, 0));
}

TEST(HexInfoPanel, WindowEdgeIsInclusive) {
  Game g = SmallGame();
  ScreenState v = test::SmallScreen(g);
  TestKit tk;
  HexInfoPanel(g, v, tk.kit, 760, 570);  // hex (18, 10)
  // One inked pixel is enough to show that the panel drew: these four points cross the first two
  // letters of the top line at half height.
  EXPECT_EQ(tk.kit.GetPixel(8, 40) == 3 || tk.kit.GetPixel(9, 40) == 3 ||
                tk.kit.GetPixel(10, 40) == 3 || tk.kit.GetPixel(2, 40) == 3,
            true);
  Game h = SmallGame();
  ScreenState hv = test::SmallScreen(h);
  TestKit other;
  // Each of these points is one pixel outside the window, at the right, the bottom and the left.
  // The page must stay equal to a fresh one after all three.
  HexInfoPanel(h, hv, other.kit, 761, 570);
  HexInfoPanel(h, hv, other.kit, 760, 571);
  HexInfoPanel(h, hv, other.kit, 9, 300);
  EXPECT_EQ(other.kit.PageAt(0).px, Page().px);
}

// The point is inside the window, yet (500 - 10) / 40 = 12 is no column of a 3 x 3 map, so the
// window test alone is not enough before the layers are read.
TEST(HexInfoPanel, OffTheMapDrawsNothing) {
  Game g = SmallGame(3, 3);
  ScreenState v = test::SmallScreen(g);
  TestKit tk;
  HexInfoPanel(g, v, tk.kit, 500, 300);  // column 12 of 3
  EXPECT_EQ(tk.kit.PageAt(0).px, Page().px);
}

TEST(HexInfoPanel, BadTerrainValueShowsNoName) {
  Game g = SmallGame();
  ScreenState v = test::SmallScreen(g);
  // Neither 42 nor 5 has an entry in the name tables; the labels must still be drawn.
  g.TerrainMap(3, 4) = 42;
  g.ControlMap(3, 4) = 5;
  TestKit tk;
  HexInfoPanel(g, v, tk.kit, 130, 300);
  EXPECT_TRUE(ShowsText(tk.kit.PageAt(0), 0, 48, "Terrain:", 3, 0));
  EXPECT_TRUE(ShowsText(tk.kit.PageAt(0), 0, 64, "Control:", 3, 0));
}

}  // namespace
}  // namespace ostrel
