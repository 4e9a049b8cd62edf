// A person's input as the window and the page keep it: no click goes
// unseen, nothing piles up without bound, and the clock keeps the real time.
#include "platform/live_input.h"

#include <gtest/gtest.h>

#include "base/mouse_buttons.h"

namespace ostrel {
namespace {

TEST(LiveInput, AReleaseWithItsPressWaitsUntilTheProgramHasSeenThePress) {
  LiveInput live;
  InputState in;
  ASSERT_TRUE(live.StartPoll(in, 0));
  live.Press(in, kLeftButton);
  EXPECT_FALSE(live.Release(in, kLeftButton));  // read no further this poll
  EXPECT_EQ(in.buttons, kLeftButton);
  EXPECT_FALSE(live.StartPoll(in, 0));  // the program has not looked yet
  EXPECT_EQ(in.buttons, kLeftButton);
  in.buttonsSeen = true;  // it looks
  EXPECT_TRUE(live.StartPoll(in, 0));
  EXPECT_EQ(in.buttons, 0);
  // Seen before its release: the release is at once.
  live.Press(in, kRightButton);
  in.buttonsSeen = true;
  EXPECT_TRUE(live.Release(in, kRightButton));
  EXPECT_EQ(in.buttons, 0);
  EXPECT_TRUE(live.Release(in, kLeftButton));  // not held: nothing to do
  EXPECT_TRUE(live.Release(in, 0));
}

TEST(LiveInput, AHeldReleaseGoesAfterATenthOfASecondUnseen) {
  LiveInput live;
  InputState in;
  live.Press(in, kLeftButton);
  ASSERT_FALSE(live.Release(in, kLeftButton));
  int polls = 1;
  while (!live.StartPoll(in, 0)) ++polls;
  EXPECT_EQ(polls, int(LiveInput::kHoldReleaseSeconds * 1000 / kLiveTickMs));
  EXPECT_EQ(in.buttons, 0);
}

TEST(LiveInput, ThePointerWheelAndKeysStayInBounds) {
  InputState in;
  struct Case { int x, y, wantX, wantY; };
  for (const Case c : {Case{-5, 700, 0, kScreenH - 1}, Case{900, -1, kScreenW - 1, 0}, Case{12, 34, 12, 34}}) {
    LiveInput::MoveTo(in, c.x, c.y);
    EXPECT_EQ(in.mouseX, c.wantX);
    EXPECT_EQ(in.mouseY, c.wantY);
  }
  LiveInput::Turn(in, 70, -3);
  LiveInput::Turn(in, 70, -3);
  EXPECT_EQ(in.wheelX, LiveInput::kMaxNotches);
  EXPECT_EQ(in.wheelY, -6);
  LiveInput::TypeText(in, "a \x01\x7f\xc3\xa9Z");
  ASSERT_EQ(in.keys.size(), 3u);
  EXPECT_EQ(in.keys[0].ascii, 'a');
  EXPECT_EQ(in.keys[1].ascii, ' ');
  EXPECT_EQ(in.keys[1].scan, 57);
  EXPECT_EQ(in.keys[2].ascii, 'Z');
  for (int i = 0; i < 100; ++i) LiveInput::PushKey(in, KeyPress{'x', 45});
  EXPECT_EQ(in.keys.size(), LiveInput::kMaxKeys);
}

TEST(LiveInput, ThePollsKeepTheRealTimeAtThePace) {
  LiveInput live;
  InputState in;
  live.StartAt(10);
  live.StartPoll(in, 10);
  EXPECT_DOUBLE_EQ(live.Now(), 0.005);
  EXPECT_DOUBLE_EQ(live.Due(), 10.005);
  live.SetPace(2, 20);  // twice as fast: a poll lasts half as long
  live.StartPoll(in, 20);
  EXPECT_DOUBLE_EQ(live.Due(), 20.0025);
  EXPECT_DOUBLE_EQ(live.Now(), 0.010);
  live.StartPoll(in, 25);  // after a long piece of work: catch up a tenth of a second
  EXPECT_DOUBLE_EQ(live.Due(), 25 - LiveInput::kMaxLagSeconds);
  live.SetPace(1000, 0);
  live.StartPoll(in, 0);
  EXPECT_DOUBLE_EQ(live.Due(), 0.005 / 64);
}

}  // namespace
}  // namespace ostrel
