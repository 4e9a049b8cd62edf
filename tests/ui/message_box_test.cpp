// The message box: its layout, the ways it closes, and what it leaves behind.
#include <gtest/gtest.h>

#include "ui/dialogs.h"
#include "support/script_kit.h"

namespace ostrel {
namespace {

using test::RanOut;
using test::ScriptKit;
using test::Shot;
using test::ShowsText;

// "wait 0" steps each take one poll of the program: a way to let the clock
// run on while the script still has steps left.
std::string Polls(int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s += "wait 0\n";
  return s;
}

TEST(MessageBox, LayoutAtTheFixedCorner) {
  ScriptKit s("shot open\nkey a\n");
  s.PaintPattern();
  ASSERT_FALSE(RanOut([&] { MessageBox(s.kit, "Line one|Line two longer", 3); }));
  const Shot& shot = s.shots.at("open");
  const Page& p = shot.page;
  // L = 15: w = 140, bottom 266.
  EXPECT_EQ(p.At(300, 200), 3);
  // The far corner follows from the text. The width is 8 pixels for each of the 15 characters of
  // the longest line plus 20, so the right edge is 300 + 140 = 440. The bottom is 200 + 16 for the
  // second line + 50 = 266.
  EXPECT_EQ(p.At(440, 266), 3);
  // The frame is two pixels of colour 0 outside the face; x = 443 below lies just beyond it.
  for (int x : {299, 298}) EXPECT_EQ(p.At(x, 230), 0);
  for (int x : {441, 442}) EXPECT_EQ(p.At(x, 230), 0);
  EXPECT_EQ(p.At(370, 267), 0);
  EXPECT_EQ(p.At(370, 268), 0);
  EXPECT_NE(p.At(443, 230), 0);
  EXPECT_TRUE(ShowsText(p, 310, 210, "Line one", 4, 3));
  EXPECT_TRUE(ShowsText(p, 310, 226, "Line two longer", 4, 3));
  EXPECT_TRUE(ShowsText(p, 340, 246, " ANYKEY ", 3, 4));
  EXPECT_FALSE(shot.pointerVisible);
}

TEST(MessageBox, EmptyLinesBetweenBarsCount) {
  ScriptKit s("shot open\nkey a\n");
  ASSERT_FALSE(RanOut([&] { MessageBox(s.kit, "A||B", 3); }));
  const Page& p = s.shots.at("open").page;
  // Three lines: bottom 200 + 32 + 50 = 282; L = 1: w = 28.
  EXPECT_EQ(p.At(328, 282), 3);
  EXPECT_EQ(p.At(329, 283), 0);
  // The empty middle line still takes its 16 pixels, so B stands at 210 + 2 * 16 = 242.
  EXPECT_TRUE(ShowsText(p, 310, 242, "B", 4, 3));
  EXPECT_EQ(s.LogLines(), std::vector<std::string>{"message: A||B"});
}

TEST(MessageBox, KeyClosesAndIsConsumed) {
  ScriptKit s("key a\nkey b\n");
  s.PaintPattern();
  const Page before = s.Screen();
  ASSERT_FALSE(RanOut([&] { MessageBox(s.kit, "Hello", 3); }));
  EXPECT_TRUE(s.Screen().px == before.px);
  EXPECT_TRUE(s.kit.MouseVisible());
  // Only the closing key is used up. Had "a" been left waiting, this would read 'A'.
  EXPECT_EQ(KeyCode(s.kit), 'B');
}

TEST(MessageBox, PressClosesWithoutWaitingForTheRelease) {
  ScriptKit s("move 10 10\ndown\nup\n");
  ASSERT_FALSE(RanOut([&] { MessageBox(s.kit, "Hello", 9); }));
  // Still 1 because the box returned on the press, before the script's "up" was played.
  EXPECT_EQ(s.kit.MouseButtons(), 1);
}

TEST(MessageBox, ClosesByItselfAfterTheSeconds) {
  // The long wait stops just short of the 3 seconds and the polls carry the clock over the limit.
  // Of the 401 steps fewer than 300 may be used, which leaves the box no excuse to end with the
  // script.
  ScriptKit s("wait 2.9\n" + Polls(400));
  ASSERT_FALSE(RanOut([&] { MessageBox(s.kit, "Hello", 3); }));
  EXPECT_GT(s.kit.Seconds(), 3.0);
  EXPECT_LT(s.kit.Seconds(), 3.02);
  EXPECT_LT(s.backend.StepsDone(), 300u);  // closed by the clock, not by the script's end
}

TEST(MessageBox, StaysUpWhileCtrlIsHeld) {
  // Ten seconds is far past the limit of 3, yet the shot must still find the face. After the
  // release the box has five polls in which to close.
  ScriptKit s("hold ctrl\nwait 10\n" + Polls(5) + "shot held\nrelease ctrl\n" + Polls(5));
  ASSERT_FALSE(RanOut([&] { MessageBox(s.kit, "Hello", 3); }));
  EXPECT_EQ(s.shots.at("held").page.At(300, 200), 3);
  EXPECT_GT(s.kit.Seconds(), 10.0);
}

TEST(MessageBox, ZeroSecondsVanishesAtOnce) {
  ScriptKit s("key a\n");
  s.PaintPattern();
  const Page before = s.Screen();
  ASSERT_FALSE(RanOut([&] { MessageBox(s.kit, "gone", 0); }));
  EXPECT_TRUE(s.Screen().px == before.px);
  EXPECT_LT(s.backend.StepsDone(), 2u);
  EXPECT_EQ(KeyCode(s.kit), 'A');  // not consumed
}

TEST(MessageBox, ZeroSecondsShownWhileAButtonIsHeld) {
  // A time of 0 does not close the box while a button is down. The buttons read 0 afterwards, so
  // the call lasted until the "up" step.
  ScriptKit s("move 5 5\ndown\nwait 1\nshot held\nup\n");
  ASSERT_FALSE(RanOut([&] { MessageBox(s.kit, "held", 0); }));
  EXPECT_EQ(s.shots.at("held").page.At(300, 200), 3);
  EXPECT_EQ(s.kit.MouseButtons(), 0);
}

TEST(WaitForInput, KeyOrClickThenEmptyBuffer) {
  // The first call ends on "q". The second must outlast the second between "down" and "up", unlike
  // MessageBox, which returns on the press. Keys that come after the release stay for the next
  // reader, hence 'Z'.
  ScriptKit s("key q\nwait 0.1\nmove 1 1\ndown\nwait 1\nup\nkey z\nkey y\n");
  ASSERT_FALSE(RanOut([&] {
    WaitForInput(s.kit);  // the key
    WaitForInput(s.kit);  // the click, until its release
  }));
  EXPECT_EQ(s.kit.MouseButtons(), 0);
  EXPECT_EQ(KeyCode(s.kit), 'Z');
}

}  // namespace
}  // namespace ostrel
