// The recorder writes what reached the kit at each poll as script steps, and
// the script it writes gives a kit the same input at the same polls.
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/kit.h"
#include "platform/program_exit.h"
#include "platform/recording_backend.h"
#include "platform/script_backend.h"
#include "support/kit_fixture.h"

namespace ostrel {
namespace {

// What the program saw at one poll.
struct Seen {
  double clock;
  int x, y, buttons, shift;
  std::vector<int> keys;
  int wheelX, wheelY;
  bool quit;
  bool operator==(const Seen&) const = default;
};

// Polls `polls` times like a program that reads the buttons every poll and
// takes one key every third poll (so keys pile up), noting what it saw.
std::vector<Seen> Watch(Kit& kit, int polls) {
  std::vector<Seen> seen;
  try {
    for (int i = 0; i < polls; ++i) {
      kit.Poll();
      Seen s{kit.Seconds(), kit.MouseX(), kit.MouseY(), kit.MouseButtons(), kit.ShiftState(),
             {}, 0, 0, kit.TakeQuitRequest()};
      if (i % 3 == 0)
        if (auto k = kit.TakeKey()) s.keys.push_back(k->ascii * 256 + k->scan);
      if (i % 5 == 0) {
        const WheelTurn turn = kit.TakeWheel();
        s.wheelX = turn.x;
        s.wheelY = turn.y;
      }
      seen.push_back(s);
    }
  } catch (const ProgramExit&) {
  }
  return seen;
}

// A window's input: 5 ms polls, events at random polls of every kind the
// window gives (keys the script has no name for, the right Shift, a release
// the program never saw, the close button).
void RandomInput(std::mt19937& rng, InputState& in) {
  auto chance = [&](int percent) { return int(rng() % 100) < percent; };
  if (chance(20)) {
    in.mouseX = int(rng() % 800);
    in.mouseY = int(rng() % 600);
  }
  if (chance(8)) in.buttons = int(rng() % 4);
  if (chance(5)) in.shift = int(rng() % 16);
  if (chance(10)) in.keys.push_back(KeyPress{int(rng() % 128), int(rng() % 140)});
  if (chance(1)) in.quitRequested = true;
  if (chance(3)) in.wheelY += int(rng() % 7) - 3;
  if (chance(1)) in.wheelX += int(rng() % 300) - 150;
}

TEST(RecordingBackend, ItsRecordingReplaysWhatTheKitSawPollByPoll) {
  test::TestBackend window;
  std::mt19937 rng(7);
  double clock = 0;
  window.onPump = [&](InputState& in) {
    clock += 0.005;  // a window's poll
    window.now = clock;
    RandomInput(rng, in);
  };
  RecordingBackend recorder(window);
  std::ostringstream text;
  recorder.Begin(&text);
  Kit played(recorder);
  const std::vector<Seen> original = Watch(played, 3000);
  recorder.Finish();

  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(ParseScript(text.str(), "recording", "", &steps, &error)) << error;
  ScriptBackend script(std::move(steps));
  Kit replayed(script);
  const std::vector<Seen> again = Watch(replayed, 4000);  // ends with the recording
  ASSERT_EQ(again.size(), original.size());
  for (size_t i = 0; i < original.size(); ++i) ASSERT_EQ(again[i], original[i]) << "poll " << i;
}

TEST(RecordingBackend, WritesOnlyPollsThatChangedSomething) {
  test::TestBackend window;
  int pumps = 0;
  window.onPump = [&](InputState& in) {
    ++pumps;
    if (pumps == 3) in.keys.push_back(KeyPress{1, 30});  // Ctrl+A
    if (pumps == 10) {
      in.mouseX = 12;
      in.buttons = 1;
      in.shift = 1;
    }
  };
  RecordingBackend recorder(window);
  std::ostringstream text;
  recorder.Begin(&text);
  Kit kit(recorder);
  for (int i = 0; i < 20; ++i) kit.Poll();
  recorder.Finish();
  EXPECT_EQ(text.str(),
            "tick 1\nwait 0.002\nkey 1:30\nwait 0.007\nmove 12 0\nhold rshift\ndown left\n"
            "wait 0.010\n");
}

}  // namespace
}  // namespace ostrel
