// The script's steps as the program's loops see them.
#include <gtest/gtest.h>

#include "platform/kit.h"
#include "platform/program_exit.h"
#include "platform/script_backend.h"

namespace ostrel {
namespace {

struct ScriptRun {
  explicit ScriptRun(const std::string& text) : backend(Steps(text)), kit(backend) {}
  static std::vector<ScriptStep> Steps(const std::string& text) {
    std::vector<ScriptStep> steps;
    std::string err;
    EXPECT_TRUE(ParseScript(text, "t", "/here", &steps, &err)) << err;
    return steps;
  }
  // Polls until the left button is down, as a dialog does; then waits for
  // the release. Returns the pointer at the press.
  std::pair<int, int> WaitClick() {
    for (;;) {
      kit.UpdateMouse();
      if (kit.MouseButtons() & 1) break;
    }
    std::pair<int, int> at{kit.MouseX(), kit.MouseY()};
    while (kit.MouseButtons() != 0) kit.UpdateMouse();
    return at;
  }
  int WaitKey() {
    for (;;) {
      if (auto k = kit.TakeKey()) return k->ascii ? k->ascii : 1000 + k->scan;
    }
  }
  ScriptBackend backend;
  Kit kit;
};

TEST(ScriptBackend, ClickIsSeenDownThenUp) {
  ScriptRun r("click 100 200\nclick 5 6 both\n");
  EXPECT_EQ(r.WaitClick(), std::make_pair(100, 200));
  EXPECT_EQ(r.WaitClick(), std::make_pair(5, 6));
  EXPECT_THROW(
      {
        for (;;) r.kit.UpdateMouse();
      },
      ProgramExit);
}

TEST(ScriptBackend, PressStaysDownUntilTheProgramReadsIt) {
  ScriptRun r("down right\nup\nmove 3 3\n");
  for (int i = 0; i < 1000; ++i) r.kit.Poll();  // nobody reads the buttons
  EXPECT_EQ(r.kit.MouseButtons(), 2);
  r.kit.Poll();
  EXPECT_EQ(r.kit.MouseButtons(), 0);  // released once seen
  EXPECT_EQ(r.kit.MouseX(), 0);
  r.kit.Poll();
  EXPECT_EQ(r.kit.MouseX(), 3);  // move follows the taken release at once
}

TEST(ScriptBackend, KeysWaitInTheBufferUntilRead) {
  ScriptRun r("key a\nkey F1\nkey Enter\nkey z\n");
  for (int i = 0; i < 500; ++i) r.kit.Poll();
  EXPECT_EQ(r.WaitKey(), 'a');
  EXPECT_EQ(r.WaitKey(), 1059);
  r.kit.Poll();           // Enter is pushed...
  r.kit.FlushKeys();      // ...and discarded, which counts as taken
  EXPECT_EQ(r.WaitKey(), 'z');
  r.kit.Poll();  // sees z taken: the script is done
  EXPECT_THROW(r.kit.Poll(), ProgramExit);
}

TEST(ScriptBackend, WheelTurnsWaitUntilTakenOrDiscarded) {
  ScriptRun r("wheel 2\nwheel -3\nwheel 1\nkey q\n");
  for (int i = 0; i < 500; ++i) r.kit.Poll();  // nobody reads the wheel
  EXPECT_EQ(r.kit.TakeWheel().y, 2);
  EXPECT_FALSE(r.kit.TakeWheel().Any());  // taken once
  r.kit.Poll();                            // the taken turn lets the next one come
  const WheelTurn down = r.kit.TakeWheel();
  EXPECT_EQ(down.y, -3);
  EXPECT_EQ(down.x, 0);
  r.kit.Poll();
  r.kit.FlushKeys();  // discarded with the keys: counts as taken
  EXPECT_EQ(r.WaitKey(), 'q');
  EXPECT_FALSE(r.kit.TakeWheel().Any());
}

TEST(ScriptBackend, WaitHoldsTheNextStepWhileTheClockRuns) {
  ScriptRun r("wait 2.5\nkey x\nhold ctrl\nhold alt\nrelease ctrl\n");
  const double t0 = r.kit.Seconds();
  int polls = 0;
  while (!r.kit.KeyWaiting()) {
    EXPECT_EQ(r.kit.ShiftState(), 0);
    r.kit.Poll();
    ++polls;
  }
  EXPECT_GE(r.kit.Seconds() - t0, 2.5);
  EXPECT_LT(r.kit.Seconds() - t0, 2.52);
  EXPECT_LT(polls, 300);  // the clock runs faster while a script waits
  EXPECT_EQ(r.WaitKey(), 'x');
  r.kit.Poll();  // hold ctrl, hold alt, release ctrl: all at once
  EXPECT_EQ(r.kit.ShiftState(), 8);
}

// A script given in parts by onEnd (as a test's robot plans it) polls as
// the whole script written out does: each key is read at the same poll and
// the same moment.
TEST(ScriptBackend, StepsGivenAtTheEndGoOnAsIfWritten) {
  const std::vector<std::string> parts = {"key a\n", "wait 0.5\nkey b\n", "key c\nwait 0.3\nkey d\n"};
  const auto reads = [](ScriptRun& r) {
    std::vector<std::pair<int, double>> out;
    int polls = 0;
    try {
      for (;;) {
        r.kit.Poll();
        ++polls;
        if (!r.kit.KeyWaiting()) continue;
        out.emplace_back(polls, r.kit.Seconds());
        r.kit.FlushKeys();  // read
      }
    } catch (const ProgramExit&) {
    }
    return out;
  };
  ScriptRun whole(parts[0] + parts[1] + parts[2]);
  ScriptRun given(parts[0]);
  size_t next = 1;
  given.backend.onEnd = [&] {
    if (next == parts.size()) return false;
    given.backend.Append(ScriptRun::Steps(parts[next++]));
    return true;
  };
  const auto expected = reads(whole);
  ASSERT_EQ(expected.size(), 4u);
  EXPECT_EQ(reads(given), expected);
}

TEST(ScriptBackend, ShotAndDumpCallTheProgramInOrder) {
  ScriptRun r("shot a.bmp\nmove 1 1\ndump /abs/s.json\n");
  std::vector<std::string> calls;
  r.backend.onShot = [&](const std::string& p) { calls.push_back("shot " + p); };
  r.backend.onDump = [&](const std::string& p) { calls.push_back("dump " + p); };
  r.kit.Poll();
  EXPECT_EQ(calls, (std::vector<std::string>{"shot /here/a.bmp", "dump /abs/s.json"}));
  EXPECT_THROW(r.kit.Poll(), ProgramExit);
}

TEST(ScriptBackend, StepNotTakenIsReportedAndSkipped) {
  ScriptRun r("down\nkey q\n");
  testing::internal::CaptureStderr();
  long polls = 0;
  std::optional<KeyPress> k;
  while (!(k = r.kit.TakeKey()) && polls < 3 * ScriptBackend::kMaxWaitPumps) ++polls;
  const std::string err = testing::internal::GetCapturedStderr();
  ASSERT_TRUE(k.has_value());
  EXPECT_EQ(k->ascii, 'q');
  EXPECT_NEAR(double(polls), double(ScriptBackend::kMaxWaitPumps), 2);
  EXPECT_NE(err.find("script line 1: \"down\" not taken"), std::string::npos) << err;
}

TEST(ScriptBackend, ClockAdvancesPerPollSoTimeOutsEnd) {
  ScriptRun r("key a\n");
  const double t0 = r.kit.Seconds();
  while (r.kit.Seconds() - t0 <= 3) r.kit.Poll();  // a 3-second message
  EXPECT_EQ(r.backend.StepsDone(), 0u);
}

// After a tick step every poll is that long, steps come at their polls
// whether the program took the ones before or not, and a wait is a count of
// polls.
TEST(ScriptBackend, TickTimesTheStepsExactly) {
  ScriptRun r("tick 5\nkey a\nkey b\ndown right\nwait 0.015\nup\nkey c\nwait 0.050\n");
  r.kit.Poll();
  EXPECT_TRUE(r.backend.Exact());
  EXPECT_DOUBLE_EQ(r.kit.Seconds(), 0.005);  // the first poll already counts 5 ms
  EXPECT_EQ(r.kit.MouseButtons(), 2);
  r.kit.Poll();
  r.kit.Poll();
  EXPECT_EQ(r.kit.MouseButtons(), 2);  // not yet released: the wait runs 3 polls
  r.kit.Poll();
  EXPECT_EQ(r.kit.MouseButtons(), 0);
  EXPECT_DOUBLE_EQ(r.kit.Seconds(), 0.020);
  std::string keys;
  while (r.kit.KeyWaiting()) keys += char(r.kit.TakeKey()->ascii);  // TakeKey polls once
  EXPECT_EQ(keys, "abc");  // typed ahead: all three wait in the buffer
  for (int i = 0; i < 7; ++i) r.kit.Poll();  // the rest of the last wait
  EXPECT_THROW(r.kit.Poll(), ProgramExit);
}

TEST(ScriptBackend, TickChangesTheStepOfThePollItComesIn) {
  ScriptRun r("tick 1\nwait 0.002\ntick 10\nwait 0.020\nclose\n");
  std::vector<double> clock;
  std::vector<bool> quit;
  for (int i = 0; i < 5; ++i) {
    r.kit.Poll();
    clock.push_back(r.kit.Seconds());
    quit.push_back(r.kit.TakeQuitRequest());
  }
  EXPECT_DOUBLE_EQ(clock[0], 0.001);
  EXPECT_DOUBLE_EQ(clock[1], 0.002);
  EXPECT_DOUBLE_EQ(clock[2], 0.012);  // the poll that ends the wait is already 10 ms
  EXPECT_DOUBLE_EQ(clock[4], 0.032);
  EXPECT_EQ(quit, (std::vector<bool>{false, false, false, false, true}));
}

TEST(ScriptBackend, EmptyScriptEndsAtTheFirstPoll) {
  ScriptRun r("# nothing\n");
  try {
    r.kit.Poll();
    FAIL();
  } catch (const ProgramExit& e) {
    EXPECT_EQ(e.status, 0);
  }
}

}  // namespace
}  // namespace ostrel
