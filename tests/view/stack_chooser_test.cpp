#include "view/stack_chooser.h"

#include <gtest/gtest.h>

#include "popup_fixture.h"

namespace ostrel {
namespace {

using test::PopupGame;

TEST(StackChooserBox, BesideTheHexOrOnTheOtherSide) {
  const PopupBox right = StackChooserBox(170, 264, 3);
  EXPECT_EQ(right.left, 230);
  EXPECT_EQ(right.top, 294);
  EXPECT_EQ(right.width, 162);
  EXPECT_EQ(right.height, 50);
  // Right edge exactly at 760 stays; one more pixel goes to the left.
  EXPECT_EQ(StackChooserBox(538, 100, 3).left, 598);
  EXPECT_EQ(StackChooserBox(539, 100, 3).left, 539 - 162 - 60);
  // Bottom edge exactly at 570 stays; one more goes above the hex.
  EXPECT_EQ(StackChooserBox(100, 490, 2).top, 520);
  EXPECT_EQ(StackChooserBox(100, 491, 2).top, 491 - 80);
}

// Hex (4, 4) has its box origin at (170, 264); the chooser for three units
// spans (230, 294)-(392, 344), unit k's counter at x = 230 + 54k - 50.
constexpr const char* kOpened = "move 100 100\ndown left\n";

TEST(StackChooserScreen, WaitsForTheOpeningPressThenPicksTheClickedUnit) {
  PopupGame g(std::string(kOpened) +
              "shot open\n"
              "up\n"
              "click 200 300 left\n"  // outside the box: ignored
              "click 300 310 left\n");
  g.game.AttackOrders[2] = {0, 405, 3};
  const int a = g.Add(kGerman, kInf, 4, 4, 4);
  const int b = g.Add(kGerman, kTank, 4, 4, 6);
  const int c = g.Add(kItalian, kInf, 4, 4, 2);
  g.Add(kGerman, kInf, 5, 5, 2);
  const Page before = g.sk.Screen();
  EXPECT_EQ(ChooseFromStackScreen(g.game, g.screen, g.sk.kit, 3, a), b);
  // Put back exactly, pointer shown.
  EXPECT_TRUE(g.SameOutside(before, 1, 1, 0, 0));
  EXPECT_TRUE(g.sk.kit.MouseVisible());
  // While open: the black box with the three counters.
  const Page& open = g.sk.shots.at("open").page;
  EXPECT_EQ(open.At(230, 294), 0);
  EXPECT_EQ(open.At(392, 344), 0);
  int faces[3] = {0, 0, 0};
  for (int k = 0; k < 3; ++k)
    for (int y = 296; y <= 338; ++y)
      for (int x = 234 + 54 * k; x <= 276 + 54 * k; ++x) {
        const int want = 190 + g.game.Units[k == 2 ? c : k == 1 ? b : a].Nationality;
        if (open.At(x, y) == want) ++faces[k];
      }
  for (int k = 0; k < 3; ++k) EXPECT_GT(faces[k], 200) << "counter " << k + 1;
}

TEST(StackChooserScreen, RightCancelsAndTheLastSlotTakesTheRest) {
  // Each chooser opens under the left press that asked for it.
  PopupGame g(
      "move 100 100\ndown left\nup\nclick 600 500 right\n"
      "down left\nup\nclick 392 344 left\n");
  const int a = g.Add(kGerman, kInf, 4, 4, 4);
  g.Add(kGerman, kInf, 4, 4, 5);
  const int c = g.Add(kGerman, kInf, 4, 4, 6);
  const Page before = g.sk.Screen();
  EXPECT_EQ(ChooseFromStackScreen(g.game, g.screen, g.sk.kit, 3, a), -1);
  EXPECT_TRUE(g.SameOutside(before, 1, 1, 0, 0));
  // The right edge pixel (inclusive) gives slot 162 / 54 + 1 = 4, cut to 3.
  EXPECT_EQ(ChooseFromStackScreen(g.game, g.screen, g.sk.kit, 3, a), c);
}

TEST(StackChooserScreen, NoUnitNoChooser) {
  PopupGame g("");
  EXPECT_EQ(ChooseFromStackScreen(g.game, g.screen, g.sk.kit, 2, 0), -1);
  EXPECT_EQ(ChooseFromStackScreen(g.game, g.screen, g.sk.kit, 2, 3), -1);  // not on the map
}

}  // namespace
}  // namespace ostrel
