// Counters, stacks in their visible and hidden forms, arrows and the panels,
// read back pixel by pixel.
#include "rules/reinforcements.h"
#include "view/counters.h"
#include "view/reinforcement_panel.h"
#include "view/stack_drawing.h"
#include "view/unit_panels.h"

#include <gtest/gtest.h>

#include <set>

#include "view/hex_geometry.h"
#include "drawing_fixture.h"

namespace ostrel {
namespace {

using test::DrawnPage;
using test::GlyphPixels;
using test::InkedText;
using test::PlaceUnit;
using test::SmallGame;
using test::TestKit;

constexpr int kBackground = 77;  // a colour nothing here draws

struct Scene {
  Game game = SmallGame();
  ScreenState screen = test::SmallScreen(game);
  TestKit tk;
  Kit& kit = tk.kit;
  Scene() {
    kit.ClearView(kBackground);
    kit.SelectFont(0);
  }
  const Page& page() const { return DrawnPage(kit); }
};

TEST(DrawCounter, FaceShadowEdgeAndTexts) {
  Scene s;
  PlaceUnit(s.game, kGerman, kInf, 5, 5, 6, "15 ");
  s.game.Units[1].MovesLeft = 4;
  DrawCounter(s.game, s.screen, s.kit, 100, 200, 1);
  const Page& p = s.page();
  EXPECT_EQ(p.At(101, 202), 191);  // face from y + 2
  EXPECT_EQ(p.At(142, 244), 191);
  EXPECT_EQ(p.At(143, 245), 0);  // shadow to x + 44, y + 46
  EXPECT_EQ(p.At(144, 246), 0);
  EXPECT_EQ(p.At(145, 246), kBackground);
  EXPECT_EQ(p.At(101, 201), kBackground);
  EXPECT_EQ(p.At(100, 202), 4);  // the left line
  EXPECT_EQ(p.At(100, 246), 4);
  EXPECT_EQ(s.kit.SelectedFont(), 1);
  // Two-character division "15" at x + 44 - 16, 8x8 font, ink 196.
  EXPECT_TRUE(InkedText(p, 128, 216, "15", 196, 0));
  // Symbol box from sx = x + 6 at y + 15, 20 x 15.
  EXPECT_EQ(p.At(106, 215), 196);
  EXPECT_EQ(p.At(126, 230), 196);
  // "6-4" at sx - 6 + (40 - 30) div 2 = x + 5.
  EXPECT_TRUE(InkedText(p, 105, 231, "6-4", 196));
}

struct DivisionCase {
  const char* division;
  int labelX;  // from the counter's x
};

TEST(DrawCounter, DivisionLabelEndsAtTheRightEdge) {
  const DivisionCase cases[] = {{"5  ", 30}, {"  5", 20}, {"15 ", 28}, {"HG ", 28}, {"101", 20}};
  for (const auto& c : cases) {
    Scene s;
    PlaceUnit(s.game, kAmerican, kInf, 5, 5, 6, c.division);
    DrawCounter(s.game, s.screen, s.kit, 100, 200, 1);
    const std::string d = TrimRight(c.division);
    EXPECT_TRUE(InkedText(s.page(), 100 + c.labelX, 216, d, 198, 0)) << c.division;
  }
}

// A three-letter label at x + 20 would cross the symbol's box (x + 6 to
// x + 26): the symbol narrows to x + 4 .. x + 18, and the label's cells hold
// nothing but its letters.
TEST(DrawCounter, AThreeLetterLabelAndTheSymbolDoNotMeet) {
  Scene s;
  PlaceUnit(s.game, kAmerican, kInf, 5, 5, 6, "PGD");
  DrawCounter(s.game, s.screen, s.kit, 100, 200, 1);
  const Page& p = s.page();
  const auto ink = GlyphPixels(120, 216, "PGD", 0);
  const std::set<std::pair<int, int>> inked(ink.begin(), ink.end());
  for (int x = 120; x <= 142; ++x) {  // x + 43 is the shadow
    for (int y = 216; y < 224; ++y) {
      if (!inked.count({x, y})) {
        EXPECT_EQ(p.At(x, y), 193) << x << "," << y;
      }
    }
  }
  EXPECT_TRUE(InkedText(p, 120, 216, "PGD", 198, 0));
  EXPECT_EQ(p.At(104, 222), 198);  // the box's left edge
  EXPECT_EQ(p.At(118, 222), 198);  // and its right one
  EXPECT_EQ(p.At(119, 222), 193);
}

struct StrengthCase {
  int strength, movesLeft;
  std::string text;
};

TEST(DrawCounter, StrengthWithMovesLeftUnlessMinusOne) {
  const StrengthCase cases[] = {{6, -1, "6"}, {6, 0, "6-0"}, {12, 3, "12-3"}, {0, -1, "0"}};
  for (const auto& c : cases) {
    Scene s;
    PlaceUnit(s.game, kBritish, kTank, 5, 5, c.strength, "7  ");
    s.game.Units[1].MovesLeft = int16_t(c.movesLeft);
    DrawCounter(s.game, s.screen, s.kit, 100, 200, 1);
    const int sx = 106;
    const int x = sx - 6 + (40 - 10 * int(c.text.size())) / 2;
    EXPECT_TRUE(InkedText(s.page(), x, 231, c.text, 199)) << c.text;
  }
}

TEST(DrawCounter, NoDivisionMovesTheSymbolRight) {
  Scene s;
  PlaceUnit(s.game, kGerman, kInf, 5, 5, 6, "   ", "HG ");
  DrawCounter(s.game, s.screen, s.kit, 100, 200, 1);
  EXPECT_EQ(s.page().At(112, 215), 196);  // symbol box from x + 12
  EXPECT_EQ(s.page().At(106, 215), 191);
}

TEST(DrawUnitSymbol, TypesAndSizeMarks) {
  Scene s;
  DrawUnitSymbol(s.kit, kInf, 1, 100, 100, 20, 15, 196);
  const Page& p = s.page();
  EXPECT_EQ(p.At(110, 107), 196);  // the cross meets in the middle
  EXPECT_EQ(p.At(107, 94), 196);   // two bars from y - 6 to y - 1
  EXPECT_EQ(p.At(113, 99), 196);
  EXPECT_EQ(p.At(110, 96), kBackground);
  Scene t;
  DrawUnitSymbol(t.kit, kTank, 3, 100, 100, 20, 15, 196);
  EXPECT_EQ(t.page().At(110, 107), kBackground);  // a circle, no cross
  EXPECT_EQ(t.page().At(110 + 5, 107), 196);      // radius 15 div 2 - 2 = 5
  EXPECT_EQ(t.page().At(106, 95), 196);           // three bars
  EXPECT_EQ(t.page().At(110, 100), 196);
  EXPECT_EQ(t.page().At(114, 95), 196);
}

TEST(DrawUnitSymbol, SizeFourOrMoreDrawsNoMark) {
  Scene none;
  DrawUnitSymbol(none.kit, kInf, 0, 100, 100, 20, 15, 196);
  for (int size : {4, 5, 99, -1}) {
    Scene s;
    DrawUnitSymbol(s.kit, kInf, size, 100, 100, 20, 15, 196);
    EXPECT_EQ(s.page().px, none.page().px) << size;
  }
  Scene cross;
  DrawUnitSymbol(cross.kit, kInf, 2, 100, 100, 20, 15, 196);
  EXPECT_EQ(cross.page().At(107, 93), 196);  // the cross from (cx - 3, y - 7)
}

TEST(DrawUnitSymbol, CoastalDefenceHasItsLetterOnAFilledBox) {
  Scene s;
  s.kit.SelectFont(1);
  DrawUnitSymbol(s.kit, kCost, 0, 100, 100, 20, 15, 196);
  // Box (cx - 4, cy - 7)-(cx + 4, cy + 7) in c - 5 with "c" over it.
  EXPECT_EQ(s.page().At(106, 100), 196);  // outline drawn again over the box
  EXPECT_EQ(s.page().At(106, 101), 191);
  EXPECT_TRUE(InkedText(s.page(), 107, 100, "c", 196));
}

struct BracketCase {
  int sum;
  std::string text;
};

TEST(DrawStack, SpottedEnemyShowsAStrengthBand) {
  const BracketCase cases[] = {{0, "[0]"},   {3, "[2]"},   {4, "[6]"},  {8, "[6]"},
                               {9, "[12]"},  {15, "[12]"}, {16, "[20]"}, {1, "[2]"}};
  for (const auto& c : cases) {
    Scene s;
    s.game.SideToMove = kAxis;
    PlaceUnit(s.game, kAmerican, kInf, 4, 4, c.sum);
    s.game.Units[1].AttackState = 2;
    s.kit.SelectFont(1);
    DrawStack(s.game, s.screen, s.kit, 4, 4);
    const ScreenPoint o = HexOrigin(s.game, 4, 4, 0, 0);
    const int x = o.x + 4 + (40 - 10 * int(c.text.size())) / 2;
    EXPECT_TRUE(InkedText(s.page(), x, o.y + 33, c.text, 3)) << c.sum;
    EXPECT_EQ(s.page().At(o.x + 1, o.y + 4), 193);  // one plain counter at y0 + 2
    EXPECT_EQ(s.page().At(o.x + 10, o.y + 17), 198);  // the symbol box
  }
}

TEST(DrawStack, NegativeStrengthSumShowsTheTopBand) {
  Scene s;
  s.game.SideToMove = kAllied;
  PlaceUnit(s.game, kGerman, kTank, 4, 4, 1);
  s.game.StackMap(4, 4) = int16_t(1 - 256 * 3);  // a sum that wrapped below 0
  s.game.Units[1].AttackState = 2;
  s.kit.SelectFont(1);
  DrawStack(s.game, s.screen, s.kit, 4, 4);
  const ScreenPoint o = HexOrigin(s.game, 4, 4, 0, 0);
  EXPECT_TRUE(InkedText(s.page(), o.x + 4, o.y + 33, "[20]", 3));
  EXPECT_EQ(s.page().At(o.x + 20, o.y + 24), 191);  // tank: circle, no cross
  EXPECT_EQ(s.page().At(o.x + 25, o.y + 24), 196);
}

TEST(DrawStack, UnseenEnemyShowsAnEmptyBoxAndQuestionMark) {
  Scene s;
  s.game.SideToMove = kAxis;
  PlaceUnit(s.game, kBritish, kInf, 4, 4);
  PlaceUnit(s.game, kBritish, kInf, 4, 4);
  DrawStack(s.game, s.screen, s.kit, 4, 4);
  const ScreenPoint o = HexOrigin(s.game, 4, 4, 0, 0);
  const Page& p = s.page();
  EXPECT_TRUE(InkedText(p, o.x + 16, o.y + 33, "?", 3, 0));  // the font in force
  EXPECT_EQ(p.At(o.x + 10, o.y + 17), 199);
  EXPECT_EQ(p.At(o.x + 20, o.y + 24), 194);  // empty box
  EXPECT_EQ(p.At(o.x + 3, o.y + 1), kBackground);  // one counter only
}

TEST(DrawStack, KnownEnemyShowsThePlainCounterAlone) {
  Scene s;
  s.game.SideToMove = kAllied;
  PlaceUnit(s.game, kGerman, kInf, 4, 4);
  s.game.Units[1].AttackState = 1;  // below 2: shown in full
  DrawStack(s.game, s.screen, s.kit, 4, 4);
  const ScreenPoint o = HexOrigin(s.game, 4, 4, 0, 0);
  EXPECT_TRUE(InkedText(s.page(), o.x + 6 - 6 + 15, o.y + 2 + 31, "6", 196));
}

// Against the computer the map is drawn from the person's side even while
// the computer's side moves: its unseen units stay hidden, the person's own
// units are drawn in full whatever the computer knows of them.
TEST(DrawStack, TheViewingSideDecidesWhatIsHidden) {
  for (const int16_t viewing : {int16_t(-1), kAllied}) {
    Scene s;
    s.game.SideToMove = kAxis;  // the computer's AXIS moves
    s.screen.ViewingSide = viewing;
    PlaceUnit(s.game, kGerman, kInf, 4, 4);  // unseen by the ALLIED side
    PlaceUnit(s.game, kBritish, kInf, 6, 4);
    s.game.Units[2].AttackState = kSpotted;
    DrawStack(s.game, s.screen, s.kit, 4, 4);
    DrawStack(s.game, s.screen, s.kit, 6, 4);
    const ScreenPoint axis = HexOrigin(s.game, 4, 4, 0, 0);
    const ScreenPoint allied = HexOrigin(s.game, 6, 4, 0, 0);
    const bool fromAllied = viewing == kAllied;
    EXPECT_EQ(InkedText(s.page(), axis.x + 16, axis.y + 33, "?", 3, 0), fromAllied) << viewing;
    EXPECT_EQ(InkedText(s.page(), axis.x + 15, axis.y + 33, "6", 196), !fromAllied) << viewing;
    EXPECT_EQ(InkedText(s.page(), allied.x + 15, allied.y + 33, "6", 199), fromAllied) << viewing;
  }
}

TEST(DrawStack, ThreeUnitsStepUpAndRightInTheTopUnitsColours) {
  Scene s;
  s.game.SideToMove = kAllied;
  PlaceUnit(s.game, kBritish, kInf, 6, 3, 2);
  PlaceUnit(s.game, kAmerican, kTank, 6, 3, 9);  // the strongest is on top
  PlaceUnit(s.game, kCanadian, kInf, 6, 3, 3);
  DrawStack(s.game, s.screen, s.kit, 6, 3);
  const ScreenPoint o = HexOrigin(s.game, 6, 3, 0, 0);
  const Page& p = s.page();
  // Counters at (x0, y0 + 2), (x0 + 2, y0), (x0 + 4, y0 - 2); faces 2 lower.
  for (int k = 0; k < 3; ++k) {
    const int x = o.x + 2 * k, y = o.y + 2 - 2 * k;
    EXPECT_EQ(p.At(x, y + 10), 4) << k;  // each counter's left line shows
    EXPECT_EQ(p.At(x + 1, y + 2), 193) << k;
    EXPECT_EQ(p.At(x + 1, y + 1), kBackground) << k;
  }
  // The full counter on the last: the tank's strength at sx - 6 + 15.
  EXPECT_TRUE(InkedText(p, o.x + 4 + 6 - 6 + 15, o.y - 2 + 31, "9", 198));
}

TEST(DrawSelectedUnit, FramesTheTopOfItsStack) {
  Scene s;
  PlaceUnit(s.game, kGerman, kInf, 6, 3, 2);
  PlaceUnit(s.game, kGerman, kInf, 6, 3, 5);
  s.game.SelectedUnit = 1;
  DrawSelectedUnit(s.game, s.screen, s.kit);
  const ScreenPoint o = HexOrigin(s.game, 6, 3, 0, 0);
  const int x = o.x + 2, y = o.y;  // k = 2
  EXPECT_EQ(s.page().At(x - 1, y + 3), 3);
  EXPECT_EQ(s.page().At(x + 45, y + 47), 3);
  EXPECT_EQ(s.page().At(x - 2, y + 48), 3);
  EXPECT_EQ(s.page().At(x, y + 10), 4);  // the counter's left line
  EXPECT_TRUE(InkedText(s.page(), x + 6 - 6 + 15, y + 31, "2", 196));
}

TEST(DrawSelectedUnit, AUnitOffTheMapIsNotDrawn) {
  Scene s;
  s.game.Units[1].Nationality = kGerman;
  s.game.UnitCount = 1;
  s.game.SelectedUnit = 1;
  DrawSelectedUnit(s.game, s.screen, s.kit);
  Scene blank;
  EXPECT_EQ(s.page().px, blank.page().px);
}

TEST(DrawAttackArrow, KeyColourZeroIsTransparentAndDirectionZeroDrawsNothing) {
  Scene s;
  for (int d = 1; d <= 6; ++d) {
    Image& img = s.screen.ArrowImages[size_t(d)];
    img.w = img.h = 20;
    img.px.assign(400, 0);
    img.px[0] = uint8_t(100 + d);  // top-left pixel marks the image
  }
  const Page before = s.page();
  for (int d : {0, 7, -1}) DrawAttackArrow(s.screen, s.kit, 200, 300, d);
  EXPECT_EQ(s.page().px, before.px);
  EXPECT_EQ(s.kit.ColourKey(), -1);
  const int where[7][2] = {{0, 0}, {10, -18}, {42, -6}, {42, 34}, {10, 46}, {-15, 34}, {-15, -6}};
  for (int d = 1; d <= 6; ++d) {
    Scene t;
    t.screen.ArrowImages = s.screen.ArrowImages;
    DrawAttackArrow(t.screen, t.kit, 200, 300, d);
    EXPECT_EQ(t.page().At(200 + where[d][0], 300 + where[d][1]), 100 + d) << d;
    EXPECT_EQ(t.page().At(201 + where[d][0], 301 + where[d][1]), kBackground) << d;
    EXPECT_EQ(t.kit.ColourKey(), -1);
  }
}

TEST(SelectedUnitPanel, NoUnit) {
  Scene s;
  SelectedUnitPanel(s.game, s.screen, s.kit, 0, 220, 24);
  const Page& p = s.page();
  EXPECT_EQ(p.At(167, 22), 4);
  EXPECT_EQ(p.At(381, 75), 4);
  EXPECT_EQ(p.At(382, 76), 3);
  EXPECT_EQ(p.At(166, 22), 3);
  EXPECT_EQ(p.At(167, 21), 3);  // inner outline one row higher at the top
  EXPECT_EQ(p.At(165, 20), 3);
  EXPECT_EQ(p.At(382, 77), 3);
  EXPECT_TRUE(InkedText(p, 220, 24, "No Unit Selected", 3, 0));
}

TEST(SelectedUnitPanel, UnitLineAndPostureOrAttack) {
  Scene s;
  s.kit.SelectFont(1);
  PlaceUnit(s.game, kBritish, kMech, 6, 3, 5, "  7", "4  ");
  s.game.Units[1].Posture = 2;
  SelectedUnitPanel(s.game, s.screen, s.kit, 1, 220, 24);
  EXPECT_TRUE(InkedText(s.page(), 220, 24, "Selected Unit", 3));
  EXPECT_TRUE(InkedText(s.page(), 220, 40, "4/7MECH", 3));
  EXPECT_TRUE(InkedText(s.page(), 220, 56, "DEFEND   ", 3));
  EXPECT_EQ(s.page().At(170, 26), 4);  // the counter's left line at px - 50

  Scene t;
  t.kit.SelectFont(1);
  PlaceUnit(t.game, kBritish, kInf, 6, 3, 5, "   ", "12 ");
  t.game.GridParams = {0, 0, 1, 0, 0, 100};
  t.game.AttackOrders[1] = {0, 703, 2};
  SelectedUnitPanel(t.game, t.screen, t.kit, 1, 220, 24);
  EXPECT_TRUE(InkedText(t.page(), 220, 40, "12/--INF ", 3));
  EXPECT_TRUE(InkedText(t.page(), 220, 56, "Attacking", 3));
  EXPECT_TRUE(InkedText(t.page(), 300, 56, "NE", 3));
  EXPECT_TRUE(InkedText(t.page(), 324, 56, "To 0703", 3));
}

TEST(ReinforcementPanel, ListsAtMostTenInUnitOrder) {
  Scene s;
  s.game.SideToMove = kAllied;
  s.game.Turn = 3;
  s.screen.ScrollX = 100;
  s.screen.ScrollY = 300;
  for (int n = 1; n <= 14; ++n) {
    UnitRecord& u = s.game.Units[size_t(n)];
    u.Nationality = n == 2 ? kGerman : kAmerican;  // 2: the other side
    u.UnitType = kInf;
    u.ArrivalTurn = n == 3 ? 4 : 2;                // 3: not yet
    u.Strength = 4;
  }
  s.game.UnitCount = 14;
  s.game.SelectedUnit = 5;
  ListArrivals(s.game);  // as the rules keep it
  const Game before = s.game;
  ReinforcementPanel(s.game, s.screen, s.kit);
  EXPECT_EQ(s.game.ReinforcementList, before.ReinforcementList);  // drawn only
  const auto& list = s.game.ReinforcementList;
  EXPECT_EQ(list[0], 10);
  const int16_t want[10] = {1, 4, 5, 6, 7, 8, 9, 10, 11, 12};
  for (int k = 0; k < 10; ++k) EXPECT_EQ(list[size_t(k + 1)], want[k]);
  const int w = 548, px = 777 - 100 - w, py = 820 - 300;
  const PanelPlace place = ReinforcementPanelPlace(s.game, s.screen);
  EXPECT_EQ(place.x, px);
  EXPECT_EQ(place.y, py);
  EXPECT_EQ(place.w, w);
  EXPECT_EQ(place.h, 50);
  EXPECT_EQ(s.page().At(px + w, py + 49), 3);
  EXPECT_EQ(s.page().At(px + w, py + 50), kBackground);  // cut by the window
  // The third counter (unit 5) is framed in colour 4.
  const int cx = px + 54 * 3 - 50;
  EXPECT_EQ(s.page().At(cx - 2, py + 2), 4);
  EXPECT_EQ(s.page().At(cx + 46, py + 48), 4);
}

TEST(ReinforcementPanel, NoneGivesATitleOnlyPanelOnTheAxisCorner) {
  Scene s;
  s.game.SideToMove = kAxis;
  s.screen.ScrollX = 10;
  s.screen.ScrollY = 20;
  s.kit.SelectFont(1);
  ReinforcementPanel(s.game, s.screen, s.kit);
  const int px = 546, py = 160;
  const PanelPlace place = ReinforcementPanelPlace(s.game, s.screen);
  EXPECT_EQ(place.x, px);
  EXPECT_EQ(place.y, py);
  EXPECT_EQ(place.w, 124);
  const Page& p = s.page();
  EXPECT_EQ(p.At(px + 124, py + 50), 3);
  EXPECT_EQ(p.At(px + 125, py + 50), kBackground);
  EXPECT_TRUE(test::InkedText(p, px, py - 16, "X", 0));
  EXPECT_EQ(p.At(px + 7, py - 16), 4);  // the X cell's background
  EXPECT_TRUE(InkedText(p, px + 12, py - 16, "Reinforcements", 4));
}

TEST(ReinforcementPanel, CutByTheMapWindow) {
  Scene s;
  s.game.SideToMove = kAxis;
  s.screen.ScrollX = 0;
  s.screen.ScrollY = 100;  // py = 80: the title lies above the window
  ReinforcementPanel(s.game, s.screen, s.kit);
  EXPECT_EQ(s.page().At(560, 100), kBackground);
  EXPECT_EQ(s.page().At(560, 110), 3);
}

}  // namespace
}  // namespace ostrel
