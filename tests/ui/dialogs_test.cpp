// The question dialog and the message box, driven by scripted keys and clicks.
#include "ui/dialogs.h"

#include <gtest/gtest.h>

#include "support/script_kit.h"

namespace ostrel {
namespace {

using test::RanOut;
using test::ScriptKit;
using test::ShowsText;

const std::vector<std::string> kYesNo{" YES ", " NO  "};

// Two lines, two buttons of 5 characters: W = 20, the face 160 x 64 at
// (320, 268); gap 80 / 3 = 26.67 -> 27; buttons 347..387 and 414..454 from
// y = 308.
int AskYesNo(ScriptKit& s) { return ButtonDialog(s.kit, {"Hello", "World!"}, kYesNo); }

TEST(ButtonDialog, LayoutOfFaceLinesAndButtons) {
  ScriptKit s("shot open\nkey Enter\n");
  s.PaintPattern();
  ASSERT_FALSE(RanOut([&] { EXPECT_EQ(AskYesNo(s), 1); }));
  const Page& p = s.shots.at("open").page;
  EXPECT_EQ(p.At(320, 268), 0);  // frame, both corners included
  EXPECT_EQ(p.At(480, 332), 0);
  EXPECT_EQ(p.At(321, 269), 0);
  EXPECT_EQ(p.At(322, 270), 3);  // face
  EXPECT_EQ(p.At(478, 330), 3);
  EXPECT_EQ(p.At(479, 331), 0);
  EXPECT_NE(p.At(319, 268), 0);  // the screen beneath, just outside
  EXPECT_TRUE(ShowsText(p, 330, 278, "Hello", 4, 3));
  // The last line's cells reach 2 rows into the button row.
  EXPECT_TRUE(ShowsText(p, 330, 294, "World!", 4, 3, 1, 14));
  EXPECT_TRUE(ShowsText(p, 414, 308, kYesNo[1], 3, 4));
  // The first button is highlighted by an outline over its label.
  for (int x = 347; x <= 386; ++x) {
    EXPECT_EQ(p.At(x, 308), 0);
    EXPECT_EQ(p.At(x, 323), 0);
  }
  EXPECT_EQ(p.At(347, 315), 0);
  EXPECT_EQ(p.At(386, 315), 0);
  EXPECT_EQ(p.At(414, 308), 4);  // the second is not
  EXPECT_TRUE(s.shots.at("open").pointerVisible);
}

TEST(ButtonDialog, ShortLinesGiveTheSmallestWidth) {
  ScriptKit s("shot open\nkey Enter\n");
  s.PaintPattern();
  ASSERT_FALSE(RanOut([&] { ButtonDialog(s.kit, {"seventeen letters", ""}, {" OK "}); }));
  const Page& p = s.shots.at("open").page;
  // W = 20: 160 pixels from x = 320; n = 2 (the empty line counts): H = 64.
  EXPECT_EQ(p.At(320, 268), 0);
  EXPECT_EQ(p.At(480, 332), 0);
  EXPECT_NE(p.At(481, 300), 0);
}

struct KeyCase {
  const char* name;
  const char* script;
  std::vector<std::string> buttons;
  int expected;
};

class DialogKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(DialogKeys, ChooseTheButton) {
  const KeyCase& c = GetParam();
  ScriptKit s(c.script);
  int result = 0;
  ASSERT_FALSE(RanOut([&] { result = ButtonDialog(s.kit, {"Question?"}, c.buttons); }));
  EXPECT_EQ(result, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, DialogKeys,
    ::testing::Values(
        KeyCase{"EscWithOneButton", "key Esc\n", {" OK "}, 1},
        KeyCase{"EscChoosesCancel", "key Esc\n", {"  GO  ", " quit ", "Cancel"}, 3},
        KeyCase{"EscLastCancelWins", "key Esc\n", {"CANCEL", "cancel"}, 2},
        KeyCase{"EscWithoutCancelDoesNothing", "key Esc\nkey Tab\nkey Enter\n", {" YES", " NO "}, 2},
        KeyCase{"EnterTakesTheFirst", "key Enter\n", {"A", "B", "C"}, 1},
        KeyCase{"TabMovesOn", "key Tab\nkey Enter\n", {"A", "B", "C"}, 2},
        KeyCase{"SpaceMovesOn", "key Space\nkey Space\nkey Enter\n", {"A", "B", "C"}, 3},
        KeyCase{"WrapFromTheLast", "key Tab\nkey Space\nkey Tab\nkey Enter\n", {"A", "B", "C"}, 1},
        KeyCase{"OtherKeysNothing", "key x\nkey F1\nkey Up\nkey 1\nkey Enter\n", {"A", "B"}, 1}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClickCase {
  const char* name;
  int x, y;
  int expected;  // 0: nothing, then Enter gives 1
};

class DialogClicks : public ::testing::TestWithParam<ClickCase> {};

TEST_P(DialogClicks, HitTheButtons) {
  const ClickCase& c = GetParam();
  ScriptKit s("click " + std::to_string(c.x) + " " + std::to_string(c.y) +
              "\nkey Tab\nkey Enter\n");
  int result = 0;
  ASSERT_FALSE(RanOut([&] { result = AskYesNo(s); }));
  // A click that misses leaves the dialog to Tab and Enter: button 2.
  EXPECT_EQ(result, c.expected == 0 ? 2 : c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, DialogClicks,
    ::testing::Values(ClickCase{"FirstLeftTopEdge", 347, 308, 1},
                      ClickCase{"FirstRightBottomEdge", 387, 324, 1},
                      ClickCase{"SecondLeftEdge", 414, 316, 2},
                      ClickCase{"SecondInside", 440, 320, 2},
                      ClickCase{"BetweenButtons", 400, 316, 0},
                      ClickCase{"JustLeftOfFirst", 346, 316, 0},
                      ClickCase{"BelowTheRow", 360, 325, 0},
                      ClickCase{"AboveTheRow", 360, 307, 0},
                      ClickCase{"OnTheText", 340, 280, 0},
                      ClickCase{"OutsideTheDialog", 10, 10, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ButtonDialog, RightClickDoesNothing) {
  ScriptKit s("click 360 316 right\nkey Tab\nkey Enter\n");
  int result = 0;
  ASSERT_FALSE(RanOut([&] { result = AskYesNo(s); }));
  EXPECT_EQ(result, 2);
}

TEST(ButtonDialog, RestoresTheScreenAndEmptiesTheKeys) {
  ScriptKit s("key Enter\nkey x\nkey y\n");
  s.PaintPattern();
  s.kit.ShowMouse();
  const Page before = s.Screen();
  ASSERT_FALSE(RanOut([&] { AskYesNo(s); }));
  EXPECT_TRUE(s.Screen().px == before.px);
  EXPECT_TRUE(s.kit.MouseVisible());
  EXPECT_EQ(KeyCode(s.kit), 'Y');  // x was waiting and was discarded
}

TEST(ButtonDialog, WaitsForTheReleaseAndLogs) {
  ScriptKit s("move 360 316\ndown\nwait 2\nshot held\nup\n");
  int result = 0;
  ASSERT_FALSE(RanOut([&] {
    result = ButtonDialog(s.kit, {"Quit the game?", ""}, {" QUIT ", "CANCEL"});
  }));
  EXPECT_EQ(result, 1);
  // Still on screen while the button is held.
  EXPECT_EQ(s.shots.at("held").page.At(s.kit.MouseX(), 300), 3);
  EXPECT_EQ(s.kit.MouseButtons(), 0);
  EXPECT_EQ(s.LogLines(), std::vector<std::string>{"dialog: Quit the game?| => 1  QUIT "});
}

TEST(ButtonDialog, DrawnOnTheShownPageWithTheTallFont) {
  // The map may have left the other page to draw on and the small font
  // selected: the dialog still appears where the player looks, and both
  // choices are given back.
  ScriptKit s("shot open\nkey Enter\n");
  s.kit.SetDrawPage(1);
  s.kit.SelectFont(0);
  ASSERT_FALSE(RanOut([&] { AskYesNo(s); }));
  EXPECT_EQ(s.shots.at("open").page.At(322, 270), 3);
  EXPECT_TRUE(ShowsText(s.shots.at("open").page, 330, 278, "Hello", 4, 3));
  EXPECT_EQ(s.kit.DrawPage(), 1);
  EXPECT_EQ(s.kit.SelectedFont(), 0);
  EXPECT_EQ(s.kit.PageAt(1).At(322, 270), 0);  // the hidden page untouched
}

TEST(ButtonDialog, NoButtonsStillEnds) {
  ScriptKit s("key Enter\n");
  int result = 0;
  ASSERT_FALSE(RanOut([&] { result = ButtonDialog(s.kit, {"Nothing to choose"}, {}); }));
  EXPECT_EQ(result, 1);
}

}  // namespace
}  // namespace ostrel
