// A game played with random input, recorded at the backend seam, and played
// again from the recording: the final state and the message log are the same.
// Once as a person in the window plays (5 ms polls, keys typed ahead, clicks
// the program never saw), once from a script (which waits for the program).
#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "app/program.h"
#include "scenario/state_dump.h"
#include "platform/kit.h"
#include "platform/program_exit.h"
#include "platform/recording_backend.h"
#include "platform/script_backend.h"
#include "support/game_run.h"

namespace ostrel {
namespace {

// A person at the window, in a hurry: every poll 5 ms, and now and then a
// click on the map or the menu bar, a key, Shift or Ctrl; the run ends after
// `polls` polls.
class HastyPerson : public Backend {
 public:
  HastyPerson(uint32_t seed, long polls) : rng_(seed), polls_(polls) {}
  void Pump(InputState& in) override {
    if (++poll_ > polls_) throw ProgramExit{0};
    clock_ += 0.005;
    Act(in);
  }
  void Present(const Page&, const Palette&, const CursorView&) override {}
  double Now() override { return clock_; }
  void Beep() override {}
  void WarpMouse(InputState& in, int x, int y) override {
    in.mouseX = x;
    in.mouseY = y;
  }

 private:
  int Pick(int n) { return int(rng_() % unsigned(n)); }
  void Act(InputState& in) {
    static const KeyPress kKeys[] = {{0, 60}, {0, 60}, {13, 28}, {13, 28}, {'z', 0}, {32, 57},
                                     {0, 72}, {0, 80}, {0, 75},  {0, 77},  {0, 71},  {0, 79},
                                     {0, 66}, {'5', 0}, {9, 15}};
    if (release_ > 0 && --release_ == 0) in.buttons = 0;
    const int roll = Pick(1000);
    if (roll < 12) {
      in.mouseX = Pick(800);
      in.mouseY = roll < 9 ? 110 + Pick(460) : Pick(110);
      in.buttons = roll % 4 == 0 ? 2 : 1;
      in.buttonsSeen = false;
      release_ = 1 + Pick(30);  // a quick click or a held button
    } else if (roll < 25) {
      in.keys.push_back(kKeys[Pick(int(std::size(kKeys)))]);
    } else if (roll < 27) {
      in.shift ^= roll == 25 ? 2 : 4;
    } else if (roll < 60) {
      in.mouseX = Pick(800);
      in.mouseY = Pick(600);
    }
  }

  std::mt19937 rng_;
  long polls_, poll_ = 0;
  double clock_ = 0;
  int release_ = 0;
};

std::string RandomScript(uint32_t seed, int steps) {
  std::mt19937 rng(seed);
  auto pick = [&](int n) { return int(rng() % unsigned(n)); };
  static const char* kKeys[] = {"F2", "F2", "Enter", "Z", "Space", "Up", "Left", "End", "Home"};
  std::ostringstream s;
  s << "key Enter\n";
  for (int i = 0; i < steps; ++i) {
    const int roll = pick(100);
    if (roll < 50)
      s << "click " << pick(800) << ' ' << 110 + pick(460) << (roll % 6 == 0 ? " right" : "");
    else if (roll < 60)
      s << "click " << pick(420) << ' ' << pick(110);
    else if (roll < 65)
      s << "wait " << 1 + pick(5);
    else
      s << "key " << kKeys[pick(int(std::size(kKeys)))];
    s << '\n' << (roll % 3 == 0 ? "wait 0.2\n" : "");
  }
  return s.str();
}

struct Outcome {
  int status = 0;
  std::string dump, log;
};

// Runs the program on `backend` in a fresh copy of the scenario, recording
// into *recording when it is given.
// `computer`: the side the computer plays (kAxis or kAllied), or -1.
Outcome Play(Backend& backend, const std::string& name, uint32_t seed, std::string* recording,
             int computer = -1) {
  test::GameRun run(name);
  const auto old = std::filesystem::current_path();
  std::filesystem::current_path(run.GameDir());
  RecordingBackend recorder(backend);
  std::ostringstream text;
  if (recording) recorder.Begin(&text);
  Kit kit(recorder);
  kit.Log().Open((run.Dir() / "log.txt").string());
  Game game;
  ScreenState screen;
  game.DrawnSeed = seed;
  if (computer >= 0) {
    screen.ComputerPlays[size_t(computer)] = true;
    UpdateViewingSide(screen);
  }
  Outcome out;
  out.status = RunProgram(game, screen, kit, computer >= 0 ? 50 : 0);
  recorder.Finish();
  if (recording) *recording = text.str();
  out.dump = StateDump(game, screen).dump(1);
  out.log = test::GameRun::Text(run.Dir() / "log.txt");
  std::filesystem::current_path(old);
  return out;
}

Outcome Replay(const std::string& recording, const std::string& name, uint32_t seed,
               int computer = -1) {
  std::vector<ScriptStep> steps;
  std::string error;
  EXPECT_TRUE(ParseScript(recording, "recording", ".", &steps, &error)) << error;
  ScriptBackend script(std::move(steps));
  return Play(script, name, seed, nullptr, computer);
}

TEST(RecordedGame, WindowPlayWithRandomInputReplaysToTheSameGame) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  for (uint32_t seed : {3u, 11u, 29u}) {
    HastyPerson person(seed, 60000);
    std::string recording;
    const Outcome played = Play(person, "rec-window", seed, &recording);
    const Outcome again = Replay(recording, "rec-window-again", seed);
    EXPECT_EQ(again.status, played.status);
    EXPECT_GT(played.log.size(), 200u) << "the game hardly went anywhere";
    EXPECT_EQ(again.log, played.log) << "seed " << seed;
    EXPECT_EQ(again.dump, played.dump) << "seed " << seed;
  }
}

// The computer plays ALLIED (its actions paced on the program's clock)
// while the person clicks about on AXIS's turns and on the computer's.
TEST(RecordedGame, WindowPlayAgainstTheComputerReplaysToTheSameGame) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  for (uint32_t seed : {5u, 8u}) {
    HastyPerson person(seed, 60000);
    std::string recording;
    const Outcome played = Play(person, "rec-computer", seed, &recording, kAllied);
    const Outcome again = Replay(recording, "rec-computer-again", seed, kAllied);
    EXPECT_NE(played.log.find("ai: ALLIED"), std::string::npos) << "the computer never moved";
    EXPECT_EQ(again.log, played.log) << "seed " << seed;
    EXPECT_EQ(again.dump, played.dump) << "seed " << seed;
  }
}

TEST(RecordedGame, ScriptPlayReplaysToTheSameGame) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(ParseScript(RandomScript(5, 600), "random", ".", &steps, &error)) << error;
  ScriptBackend script(std::move(steps));
  std::string recording;
  const Outcome played = Play(script, "rec-script", 5, &recording);
  const Outcome again = Replay(recording, "rec-script-again", 5);
  EXPECT_EQ(again.log, played.log);
  EXPECT_EQ(again.dump, played.dump);
}

}  // namespace
}  // namespace ostrel

namespace ostrel {
namespace {

// The program itself: a script played with --record, the recording played
// with --script in a fresh copy of the scenario.
struct RecordedRun {
  test::GameRun first, again;
  int firstStatus = 0, againStatus = 0;
  std::string recording;
  RecordedRun(const std::string& name, const std::string& script, const std::string& options)
      : first(name), again(name + "-again") {
    firstStatus = first.Run(script + "dump final.json\n", options + " --record rec.txt");
    recording = test::GameRun::Text(first.Dir() / "rec.txt");
  }
  // Replays the recording (with a dump where the script ended).
  void Replay(const std::string& options = "") {
    againStatus = again.Run(recording + "dump final.json\n", options);
  }
};

TEST(RecordedGame, TheProgramsRecordingReplaysWithItsOwnSeed) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  RecordedRun run("rec-cli", RandomScript(17, 300), "--seed 4242");
  ASSERT_EQ(run.firstStatus, 0) << run.first.Stderr();
  EXPECT_NE(run.recording.find("# seed 4242 given\n"), std::string::npos) << run.recording;
  EXPECT_NE(run.recording.find("# file ostrel.csv crc32 "), std::string::npos);
  run.Replay();  // no --seed: the recording's
  ASSERT_EQ(run.againStatus, 0) << run.again.Stderr();
  EXPECT_EQ(run.again.Log(), run.first.Log());
  EXPECT_EQ(run.again.Dump("final.json"), run.first.Dump("final.json"));
}

TEST(RecordedGame, TheComputerOpponentsGameReplays) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  RecordedRun run("rec-ai", "key Enter\nwait 40\n", "--seed 9 --ai both --ai-delay 20");
  ASSERT_EQ(run.firstStatus, 0) << run.first.Stderr();
  EXPECT_NE(run.recording.find("# ai both\n# ai-kind ai\n# ai-delay 20\n"), std::string::npos)
      << run.recording.substr(0, 400);
  run.Replay();
  ASSERT_EQ(run.againStatus, 0) << run.again.Stderr();
  const auto log = run.first.Log();
  EXPECT_GT(std::count_if(log.begin(), log.end(),
                          [](const std::string& l) { return l.rfind("ai: ", 0) == 0; }),
            20);
  EXPECT_EQ(run.again.Log(), log);
  EXPECT_EQ(run.again.Dump("final.json"), run.first.Dump("final.json"));
}

// A recording is refused, naming what differs, rather than replayed into
// another game: another scenario file, or another seed asked for.
TEST(RecordedGame, ARecordingOfAnotherScenarioIsRefusedNamingTheFile) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  RecordedRun run("rec-other", "key Enter\nwait 0.2\nkey F2\n", "--seed 3");
  ASSERT_EQ(run.firstStatus, 0) << run.first.Stderr();
  std::string units = test::GameRun::Text(run.again.GameDir() / "ostrel" / "ostrel.csv");
  units[units.find_last_of("0123456789")] ^= 1;  // one strength or place changed
  run.again.WriteGameFile("ostrel/ostrel.csv", std::vector<uint8_t>(units.begin(), units.end()));
  run.Replay();
  EXPECT_EQ(run.againStatus, 1);
  EXPECT_NE(run.again.Stderr().find("script.txt is not replayed: the scenario file ostrel.csv "
                                    "differs from the one it was recorded with"),
            std::string::npos)
      << run.again.Stderr();
  EXPECT_TRUE(run.again.Log().empty());  // nothing ran

  test::GameRun seeded("rec-other-seed");
  const int status = seeded.Run(run.recording, "--seed 4");
  EXPECT_EQ(status, 2);
  EXPECT_NE(seeded.Stderr().find("was recorded with seed 3"), std::string::npos)
      << seeded.Stderr();
}

}  // namespace
}  // namespace ostrel
