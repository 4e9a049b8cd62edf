#include "view/posture_menu.h"

#include <gtest/gtest.h>

#include "popup_fixture.h"

namespace ostrel {
namespace {

using test::PopupGame;
using test::ShowsText;

TEST(PostureMenuBox, AboveOrBelowTheHex) {
  const PopupBox box = PostureMenuBox(170, 264);
  EXPECT_EQ(box.left, 230);
  EXPECT_EQ(box.top, 192);
  EXPECT_EQ(box.width, 80);
  EXPECT_EQ(box.height, 72);
  EXPECT_EQ(PostureMenuBox(620, 300).left, 680);  // right edge at 760 stays
  EXPECT_EQ(PostureMenuBox(621, 300).left, 531);
  EXPECT_EQ(PostureMenuBox(100, 182).top, 110);  // top edge at 110 stays
  EXPECT_EQ(PostureMenuBox(100, 181).top, 221);
}

// The panel at the top of the screen is drawn again on closing.
constexpr int kPanelBottom = 80;

// Hex (4, 4): the menu spans (230, 192)-(310, 264), the names at
// (234, 196 + 16k).
TEST(PostureMenuScreen, OpeningRightPressIsWaitedForThenTheChoiceIsReturned) {
  PopupGame g(
      "move 240 230\ndown right\n"  // the press that opened the menu
      "shot open\nup\n"
      "click 240 230 left\n");       // 230 - 196 = 34: DEFEND
  const int a = g.Add(kGerman, kInf, 4, 4, 4);
  const int b = g.Add(kGerman, kTank, 4, 4, 6);
  const int far = g.Add(kGerman, kInf, 6, 6, 2);
  const Page before = g.sk.Screen();
  EXPECT_EQ(PostureMenuScreen(g.game, g.screen, g.sk.kit, a), 2);
  // Only the rule gives the choice to the hex.
  for (int n : {a, b, far}) EXPECT_EQ(g.game.Units[n].Posture, 3) << n;
  EXPECT_TRUE(g.SameOutside(before, 0, 0, kScreenW, kPanelBottom));
  const Page& open = g.sk.shots.at("open").page;
  EXPECT_TRUE(ShowsText(open, 234, 196, "ATTACK   ", 4, 3));
  EXPECT_TRUE(ShowsText(open, 234, 212, "DELAY    ", 4, 3));
  EXPECT_TRUE(ShowsText(open, 234, 228, "DEFEND   ", 4, 3));
  EXPECT_TRUE(ShowsText(open, 234, 244, "STANDFAST", 3, 4));  // the current one
  EXPECT_EQ(open.At(230, 192), 4);                             // outline
  EXPECT_EQ(open.At(232, 262), 3);                             // face
}

TEST(PostureMenuScreen, RightPressCancelsLowerEdgeClickChoosesStandfast) {
  // Each menu opens under the right press that asked for it.
  PopupGame g(
      "move 240 230\ndown right\nup\n"
      "click 600 500 left\n"  // outside: ignored
      "click 240 230 right\n"
      "down right\nup\n"
      "click 311 269 left\n");  // x - left = 81, y - top - 4 = 73: the last row
  const int a = g.Add(kItalian, kInf, 4, 4, 4);
  g.game.Units[a].Posture = 1;
  EXPECT_EQ(PostureMenuScreen(g.game, g.screen, g.sk.kit, a), -1);
  EXPECT_EQ(PostureMenuScreen(g.game, g.screen, g.sk.kit, a), 3);
  EXPECT_EQ(g.game.Units[a].Posture, 1);
}

}  // namespace
}  // namespace ostrel
