// What the two map pop-ups show besides the choice itself: the attack
// arrows in the stack chooser, and the unit panel brought up to date when
// the posture menu closes.
#include <gtest/gtest.h>

#include "view/posture_menu.h"
#include "view/stack_chooser.h"
#include "popup_fixture.h"

namespace ostrel {
namespace {

using test::PopupGame;
using test::ShowsText;

// Arrow image d: a 20 x 20 square of colour 100 + d.
void PlainArrows(ScreenState& screen) {
  for (int d = 1; d <= 6; ++d) {
    Image& a = screen.ArrowImages[d];
    a.w = 20;
    a.h = 20;
    a.px.assign(400, static_cast<uint8_t>(100 + d));
  }
}

// Hex (4, 4): the chooser for three units spans (230, 294)-(392, 344), unit
// k's counter at x = 230 + 54k - 50; a south-east arrow (3) stands at
// (x + 42, top + 34).
TEST(StackChooserScreen, ShowsTheAttackArrowOfEachUnit) {
  PopupGame g("move 100 100\ndown left\nshot open\nup\nclick 300 310 left\n");
  PlainArrows(g.screen);
  const int a = g.Add(kGerman, kInf, 4, 4, 4);
  const int b = g.Add(kGerman, kTank, 4, 4, 6);
  g.Add(kItalian, kInf, 4, 4, 2);
  g.game.AttackOrders[b] = {0, 505, 3};
  EXPECT_EQ(ChooseFromStackScreen(g.game, g.screen, g.sk.kit, 3, a), b);
  const Page& open = g.sk.shots.at("open").page;
  EXPECT_EQ(open.At(288 + 42 + 1, 294 + 34 + 2), 103);
  // Units without an order have no arrow.
  EXPECT_NE(open.At(234 + 42 + 1, 294 + 34 + 2), 103);
}

// The selected unit's panel at the top shows its posture; after a choice
// for its hex it shows the new one, not the one under the stored screen.
TEST(PostureMenuScreen, TheSelectedUnitsPanelShowsTheNewPosture) {
  PopupGame g("move 240 230\ndown right\nup\nclick 240 230 left\n");  // DEFEND
  const int a = g.Add(kGerman, kInf, 4, 4, 4);
  g.game.SelectedUnit = static_cast<int16_t>(a);
  EXPECT_EQ(PostureMenuScreen(g.game, g.screen, g.sk.kit, a), 2);
  EXPECT_TRUE(ShowsText(g.sk.Screen(), 220, 56, g.game.PostureNames[2], 3, 4));
}

}  // namespace
}  // namespace ostrel
