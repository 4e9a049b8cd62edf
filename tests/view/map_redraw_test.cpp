// The full redraw on a small hand-made game, read back from the pages.
#include "view/map_redraw.h"
#include "view/minimap.h"

#include <gtest/gtest.h>

#include <set>

#include "rules/reinforcements.h"
#include "rules/zones_of_control.h"
#include "view/reinforcement_panel.h"
#include "view/hex_geometry.h"
#include "drawing_fixture.h"
#include "view/map_overlays.h"
#include "view/menu_bar/menu_table.h"
#include "support/scripted_player.h"

namespace ostrel {
namespace {

using test::InkedText;
using test::PlaceUnit;
using test::SmallGame;
using test::TestKit;

struct Redraw {
  Game game = SmallGame();
  ScreenState screen = test::SmallScreen(game);
  TestKit tk;
  Kit& kit = tk.kit;
  Redraw() {
    test::ScriptedPlayer player;
    screen.ShowMinimap = 0;
    BuildMenus(game, screen, player);
    kit.SelectFont(0);  // as start-up leaves it
  }
  const Page& Shown() const { return kit.PageAt(kit.ShownPage()); }
  // Four stored quarters, each one colour: 21, 22, 23, 24.
  void StoreQuarters() {
    const int16_t origins[5][2] = {{0, 0}, {0, 0}, {0, 600}, {800, 0}, {800, 600}};
    for (int q = 1; q <= 4; ++q) {
      MapQuarter& m = screen.MapQuarters[size_t(q)];
      m.handle = kit.XmsAlloc(480000);
      m.x = origins[q][0];
      m.y = origins[q][1];
      kit.SetClip(0, 0, kScreenW, kScreenH);
      kit.ClearView(20 + q);
      kit.StoreRect(0, 0, 799, 599, m.handle);
    }
    kit.ClearView(0);
  }
};

TEST(MapRedraw, DrawsOnTheOtherPageAndShowsItWithoutPolling) {
  Redraw r;
  r.screen.ScrollX = 123;
  r.screen.ScrollY = 45;
  const int pumps = r.tk.backend.pumps, presents = r.tk.backend.presents;
  MapRedraw(r.game, r.screen, r.kit);
  EXPECT_EQ(r.kit.ShownPage(), 1);
  EXPECT_EQ(r.kit.DrawPage(), 1);
  EXPECT_TRUE(r.kit.MouseVisible());
  EXPECT_EQ(r.screen.ScrollX, 123);
  EXPECT_EQ(r.screen.ScrollY, 45);
  EXPECT_EQ(r.tk.backend.pumps, pumps);
  EXPECT_EQ(r.tk.backend.presents, presents);
  MapRedraw(r.game, r.screen, r.kit);
  EXPECT_EQ(r.kit.ShownPage(), 0);
  EXPECT_EQ(r.kit.PageAt(0).px, r.kit.PageAt(1).px);
}

TEST(VisibleHexes, MarginCutAtTheMapEdges) {
  Game g = SmallGame();
  ScreenState v = test::SmallScreen(g);
  HexRange a = VisibleHexes(g, v);
  EXPECT_EQ((std::array{a.r0, a.r1, a.c0, a.c1}), (std::array{0, 11, 0, 20}));
  v.ScrollX = 850;
  v.ScrollY = 706;
  a = VisibleHexes(g, v);  // 706 div 44 = 16, 850 div 40 = 21
  EXPECT_EQ((std::array{a.r0, a.r1, a.c0, a.c1}), (std::array{15, 26, 20, 39}));
  v.ScrollX = 100;
  v.ScrollY = 100;
  a = VisibleHexes(g, v);
  EXPECT_EQ((std::array{a.r0, a.r1, a.c0, a.c1}), (std::array{1, 13, 1, 22}));
}

TEST(MapRedraw, MapPictureFromTheQuartersCutByTheWindow) {
  Redraw r;
  r.StoreQuarters();
  MapRedraw(r.game, r.screen, r.kit);
  const Page& p = r.Shown();
  EXPECT_EQ(p.At(10, 110), 21);
  EXPECT_EQ(p.At(759, 569), 21);
  EXPECT_EQ(p.At(5, 300), 0);  // outside the window
  EXPECT_EQ(p.At(400, 100), 0);
  EXPECT_EQ(p.At(9, 300), 4);  // the border
  EXPECT_EQ(p.At(400, 109), 4);
  Redraw s;
  s.StoreQuarters();
  s.screen.ScrollX = 850;  // quarter 1 is 840 pixels off: not restored
  s.screen.ScrollY = 560;
  MapRedraw(s.game, s.screen, s.kit);
  const Page& q = s.Shown();
  EXPECT_EQ(q.At(10, 110), 23);  // quarter 3 from (-40, -450)
  EXPECT_EQ(q.At(10, 150), 24);  // quarter 4 from (-40, 150)
  EXPECT_EQ(q.At(500, 300), 24);
}

TEST(MapRedraw, OverlaysOnlyWhenExactlyMinusOne) {
  Redraw off;
  off.screen.ShowHexNumbers = 1;
  off.screen.ShowCenterDots = 1;
  off.screen.ShowHexsides = 1;
  off.screen.ShowMinimap = 1;
  MapRedraw(off.game, off.screen, off.kit);
  const Page& p = off.Shown();
  int marks = 0;
  for (int y = 110; y < 570; ++y)
    for (int x = 10; x < 760; ++x) marks += p.At(x, y) == 200 || p.At(x, y) == 201 || p.At(x, y) == 3;
  EXPECT_EQ(marks, 0);
  EXPECT_EQ(p.At(790 - 200, 10), 4);  // the minimap's frame: on when non-zero

  Redraw on;
  on.screen.ShowHexNumbers = -1;
  on.screen.ShowCenterDots = -1;
  on.screen.ShowHexsides = -1;
  on.game.GridParams = {0, 0, 1, 0, 0, 100};
  on.game.InfluenceMap(1, 0) = 5;
  on.game.InfluenceMap(2, 1) = -5;
  MapRedraw(on.game, on.screen, on.kit);
  const Page& q = on.Shown();
  // Hex 3,2 at (130, 198): its number at (+4, +14) in the font in force, 8x8.
  EXPECT_TRUE(InkedText(q, 134, 212, "0302", 201, 0));
  // Dots at (x + 19, y + 21): hex 1,0 at (50, 110), 2,1 at (90, 132), 3,2 neutral.
  EXPECT_EQ(q.At(70, 132), 7);
  EXPECT_EQ(q.At(110, 154), 0);
  EXPECT_EQ(q.At(149, 219), 3);
  EXPECT_EQ(q.At(151, 221), 3);
  // Outlines of hex 3,2: top from (140, 198) to (160, 198).
  EXPECT_EQ(q.At(140, 198), 200);
  EXPECT_EQ(q.At(160, 198), 200);
  EXPECT_EQ(q.At(180, 220), 200);  // the right corner
}

TEST(MapRedraw, ReachZeroRatherThanZoc) {
  Redraw r;
  r.game.SideToMove = kAllied;
  PlaceUnit(r.game, kGerman, kInf, 5, 5);
  r.game.Units[1].AttackState = 3;
  r.game.ReachMap(5, 4) = 0;  // in the zone, but reachable with 0 left
  r.game.ReachMap(7, 7) = 12;
  BuildZoc(r.game, r.game.SideToMove);  // the rules keep the zones; the redraw shows them
  const Layer zones = r.game.ZocMap;
  MapRedraw(r.game, r.screen, r.kit);
  const Page& p = r.Shown();
  const auto at = [&](int c, int row) { return HexOrigin(r.game, c, row, 0, 0); };
  // Texts at (x + 8, y + 14); the hidden counter drawn later covers the hex
  // itself, so look at the neighbours.
  EXPECT_TRUE(InkedText(p, at(5, 4).x + 8, at(5, 4).y + 14, " 0", 3, 0));
  EXPECT_TRUE(InkedText(p, at(5, 6).x + 8, at(5, 6).y + 14, "ZOC", 3, 0));
  EXPECT_TRUE(InkedText(p, at(7, 7).x + 8, at(7, 7).y + 14, " 12", 3, 0));
  EXPECT_EQ(r.game.ZocMap, zones);  // drawn, not changed
}

TEST(MapRedraw, CountersRightToLeftSoTheLeftOneLiesOnTop) {
  Redraw r;
  r.game.SideToMove = kAllied;
  PlaceUnit(r.game, kAmerican, kInf, 2, 2);
  PlaceUnit(r.game, kBritish, kInf, 3, 2);
  MapRedraw(r.game, r.screen, r.kit);
  // Hex 2,2 at (90, 176): face to (132, 222). Hex 3,2 at (130, 198): face
  // from (130, 202). Where they overlap the left one shows.
  EXPECT_EQ(r.Shown().At(131, 210), 193);
  EXPECT_EQ(r.Shown().At(140, 210), 194);
}

TEST(MapRedraw, SelectedUnitArrowsAndReinforcements) {
  Redraw r;
  r.game.SideToMove = kAllied;
  r.game.Phase = 1;
  PlaceUnit(r.game, kAmerican, kInf, 3, 2);
  r.game.SelectedUnit = 1;
  r.game.AttackOrders[1] = {0, 302, 1};
  Image& arrow = r.screen.ArrowImages[1];
  arrow.w = arrow.h = 20;
  arrow.px.assign(400, 0);
  arrow.px[21] = 99;
  r.game.Units[2].Nationality = kBritish;
  r.game.Units[2].ArrivalTurn = 1;
  r.game.UnitCount = 2;
  r.screen.ScrollY = 600;  // the ALLIED panel at (777 - 124, 220)
  ListArrivals(r.game);
  MapRedraw(r.game, r.screen, r.kit);
  const Page& p = r.Shown();
  const ScreenPoint o = HexOrigin(r.game, 3, 2, 0, 600);
  EXPECT_EQ(o.y, 110 + 88 - 600);
  EXPECT_EQ(ReinforcementPanelPlace(r.game, r.screen).x, 653);
  EXPECT_EQ(ReinforcementPanelPlace(r.game, r.screen).y, 220);
  EXPECT_EQ(p.At(740, 260), 3);
  EXPECT_EQ(p.At(760, 260), 4);  // cut by the window: the scroll bar's track
  // The panel's texts come in the 8x16 font: the selected unit's counter
  // (off screen here, above the window) was drawn before it.
  EXPECT_TRUE(InkedText(p, 665, 204, "Reinforc", 4, 1));
  // The selected-unit panel shows the attack.
  EXPECT_TRUE(InkedText(p, 220, 56, "Attacking", 3, 1));
  EXPECT_TRUE(InkedText(p, 440, 80, "ALLIED SUPPLY = 0", 0, 1));

  Redraw s;
  PlaceUnit(s.game, kGerman, kInf, 3, 2);
  s.game.SelectedUnit = 1;
  s.game.AttackOrders[1] = {0, 302, 1};
  s.screen.ArrowImages = r.screen.ArrowImages;
  MapRedraw(s.game, s.screen, s.kit);
  const ScreenPoint h = HexOrigin(s.game, 3, 2, 0, 0);
  EXPECT_EQ(s.Shown().At(h.x + 10 + 1, h.y - 18 + 1), 99);
  // The selected frame: k = 1, the counter at (x0, y0 + 2).
  EXPECT_EQ(s.Shown().At(h.x - 1, h.y + 5), 3);
  EXPECT_EQ(s.Shown().At(h.x + 20, h.y + 4), 3);
}

TEST(MapRedraw, StatusPanelAndSupplyLine) {
  Redraw axis;
  axis.game.Turn = 4;
  MapRedraw(axis.game, axis.screen, axis.kit);
  const Page& p = axis.Shown();
  EXPECT_EQ(p.At(436, 20), 3);
  EXPECT_EQ(p.At(438, 22), 4);
  EXPECT_TRUE(InkedText(p, 440, 24, "AXIS   Player", 3, 0));  // 8x8: no counter yet
  EXPECT_TRUE(InkedText(p, 544, 24, " Turn 4 ", 3, 0));
  EXPECT_TRUE(InkedText(p, 440, 40, "Phase: Movement      ", 3, 0));
  EXPECT_TRUE(InkedText(p, 440, 56, "Action: Select Unit", 3, 0));
  for (int x = 440; x < 700; ++x) EXPECT_EQ(p.At(x, 82), 0) << "no supply line for AXIS";

  Redraw allied;
  allied.game.SideToMove = kAllied;
  allied.game.AlliedSupply = 7;
  PlaceUnit(allied.game, kAmerican, kInf, 4, 4);
  PlaceUnit(allied.game, kBritish, kInf, 0, 4);  // column 0: not counted
  PlaceUnit(allied.game, kCanadian, kInf, 4, 0);  // row 0: not counted
  PlaceUnit(allied.game, kGerman, kInf, 8, 8);
  PlaceUnit(allied.game, kCanadian, kInf, 9, 9);
  MapRedraw(allied.game, allied.screen, allied.kit);
  const Page& q = allied.Shown();
  EXPECT_TRUE(InkedText(q, 440, 24, "ALLIED Player", 3, 1));
  EXPECT_TRUE(InkedText(q, 440, 80, "ALLIED SUPPLY = 7", 0, 1));
  EXPECT_TRUE(InkedText(q, 584, 80, " nReg= 2", 0, 1));
  EXPECT_EQ(q.At(441, 80), 3);
}

TEST(MapRedraw, ScrollBarThumbs) {
  Redraw r;
  r.screen.ScrollX = 425;
  r.screen.ScrollY = 353;
  MapRedraw(r.game, r.screen, r.kit);
  const Page& p = r.Shown();
  const float lv = 211600.0f / 1188.0f, lh = 562500.0f / 1600.0f;
  const int tv = int(Nearest((460.0f - lv) * 353.0f / 706.0f + 110.0f));
  const int th = int(Nearest((750.0f - lh) * 425.0f / 850.0f + 10.0f));
  EXPECT_EQ(p.At(764, tv - 1), 4);
  EXPECT_EQ(p.At(764, tv), 3);
  EXPECT_EQ(p.At(764, int(Nearest(tv + lv))), 3);
  EXPECT_EQ(p.At(764, int(Nearest(tv + lv)) + 1), 4);
  EXPECT_EQ(p.At(th - 1, 574), 4);
  EXPECT_EQ(p.At(th, 574), 3);
  EXPECT_EQ(p.At(int(Nearest(th + lh)), 578), 3);
  EXPECT_EQ(p.At(int(Nearest(th + lh)) + 1, 578), 4);
}

TEST(Minimap, TerrainColoursOddColumnsLowerAndTheViewFrame) {
  Redraw r;
  r.game.TerrainMap(0, 0) = kHill;
  r.game.TerrainMap(1, 0) = kMountain;
  r.game.TerrainMap(2, 0) = kOcean;
  r.game.TerrainMap(3, 3) = kCity;
  r.game.TerrainMap(4, 0) = kVolcano;
  r.screen.ScrollX = 80;
  r.screen.ScrollY = 88;
  r.kit.SetClip(0, 0, kScreenW, kScreenH);
  r.kit.ClearView(50);
  Minimap(r.game, r.screen, r.kit);
  const int left = 790 - 200;
  const Page& p = test::DrawnPage(r.kit);
  EXPECT_EQ(p.At(left + 2, 12), 13);
  EXPECT_EQ(p.At(left + 7, 11), 50);  // column 1 starts 2 pixels lower
  EXPECT_EQ(p.At(left + 7, 12), 14);
  EXPECT_EQ(p.At(left + 12, 12), 7);
  EXPECT_EQ(p.At(left + 22, 12), 14);  // column 4 even: the volcano from y 10
  EXPECT_EQ(p.At(left + 27, 12), 5);
  EXPECT_EQ(p.At(left + 22, 10), 4);  // under the outer frame
  EXPECT_EQ(p.At(left + 21, 11), 14);
  EXPECT_EQ(p.At(left + 16, 10 + 15 + 2 + 1), 0);  // the city's dot
  EXPECT_EQ(p.At(left + 16, 10 + 15 + 2 + 4), 5);
  // The view frame from column 2, row 2: 20 x 11 hexes.
  EXPECT_EQ(p.At(left + 10, 20), 3);
  EXPECT_EQ(p.At(left + 10 + 100, 20 + 55), 3);
  // The clip keeps x < 790 and y < 145; the outer frame is drawn unclipped.
  EXPECT_EQ(p.At(790, 100), 4);
  EXPECT_EQ(p.At(789, 100), 5);
  EXPECT_EQ(p.At(791, 100), 50);
  EXPECT_EQ(p.At(left + 5, 146), 50);
}

TEST(MapRedraw, CheckDrawShowsThePageAndPausesAtItsStages) {
  Redraw r;
  r.screen.CheckDraw = -1;
  r.screen.ShowMinimap = -1;
  PlaceUnit(r.game, kGerman, kInf, 3, 2);
  const ScreenPoint o = HexOrigin(r.game, 3, 2, 0, 0);
  // What the watched page shows at each poll: counter, status panel, menu
  // bar, minimap.
  std::set<std::array<bool, 4>> stages;
  bool otherPage = false;
  r.tk.backend.onPump = [&](InputState& in) {
    if (in.keys.empty()) in.keys.push_back(KeyPress{32, 57});
    const Page& p = r.Shown();
    otherPage |= r.kit.ShownPage() != 1;
    stages.insert({p.At(o.x, o.y + 10) == 4, p.At(436, 20) == 3, p.At(0, 0) == 207,
                   p.At(590, 10) == 4});
  };
  MapRedraw(r.game, r.screen, r.kit);
  const std::set<std::array<bool, 4>> want{{false, false, false, false},
                                           {true, false, false, false},
                                           {true, true, false, false},
                                           {true, true, true, false}};
  EXPECT_EQ(stages, want);
  EXPECT_FALSE(otherPage);
  EXPECT_EQ(r.Shown().At(590, 10), 4);
}

}  // namespace
}  // namespace ostrel
