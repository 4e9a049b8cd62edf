// Thousands of random clicks, keys and menu openings on the bundled
// scenario: after every step the state must keep its invariants, and the
// program must neither crash nor hang (the script backend ends a run when
// its steps are used up; a program that quits is started again).
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "app/program.h"
#include "pbem/recording_facts.h"
#include "app/startup.h"
#include "scenario/state_dump.h"
#include "state/game.h"
#include "platform/kit.h"
#include "platform/program_exit.h"
#include "platform/recording_backend.h"
#include "platform/script_backend.h"
#include "support/game_run.h"

namespace ostrel {
namespace {

constexpr int kSteps = 20000;

std::string RandomStep(std::mt19937& rng) {
  static const char* keys[] = {"F2", "F2", "F2", "Z", "Enter", "Space", "Tab", "Up",
                               "Down", "Left", "Right", "PgUp", "PgDn", "Home",
                               "End", "Esc", "F1", "F6", "F7", "F8", "a", "c", "d",
                               "5", "-", "Backspace"};
  std::ostringstream s;
  const int kind = std::uniform_int_distribution<int>(0, 99)(rng);
  auto coord = [&](int hi) { return std::uniform_int_distribution<int>(0, hi)(rng); };
  if (kind < 45) {
    s << "click " << coord(799) << ' ' << 110 + coord(460) << (kind % 5 == 0 ? " right" : "");
  } else if (kind < 55) {
    s << "click " << coord(420) << ' ' << coord(110) << (kind % 3 == 0 ? " right" : "");
  } else if (kind < 60) {
    s << "click " << coord(799) << ' ' << coord(599);
  } else if (kind < 65) {
    s << "move " << coord(799) << ' ' << coord(599);
  } else if (kind < 67) {
    s << "hold " << (kind == 65 ? "ctrl" : "shift") << "\nclick " << coord(799) << ' '
      << 110 + coord(460) << "\nrelease " << (kind == 65 ? "ctrl" : "shift");
  } else if (kind < 70) {
    s << "wait 4";
  } else {
    s << "key " << keys[std::uniform_int_distribution<int>(0, std::size(keys) - 1)(rng)];
  }
  return s.str();
}

struct Checker {
  long checks = 0;
  void operator()(const Game& g) {
    ++checks;
    ASSERT_GE(g.Phase, 1);
    ASSERT_LE(g.Phase, 4);
    ASSERT_TRUE(g.SideToMove == 0 || g.SideToMove == 1);
    std::vector<int> sideAt(static_cast<size_t>(g.MapColumns) * g.MapRows, -1);
    for (int n = 1; n <= g.UnitCount; ++n) {
      const UnitRecord& u = g.Units[n];
      ASSERT_GE(u.Strength, 0) << "unit " << n;
      ASSERT_LE(u.Strength, 255) << "unit " << n;
      if (!u.OnMap()) continue;
      ASSERT_TRUE(u.Column >= 0 && u.Column < g.MapColumns && u.Row >= 0 && u.Row < g.MapRows)
          << "unit " << n << " at " << u.Column << "," << u.Row;
      int& side = sideAt[static_cast<size_t>(u.Row) * g.MapColumns + u.Column];
      ASSERT_TRUE(side == -1 || side == UnitSide(g, n))
          << "both sides in hex " << u.Column << "," << u.Row;
      side = UnitSide(g, n);
    }
  }
};

namespace fs = std::filesystem;

// Each run is recorded as it goes (a crash leaves the recording of the run
// in kRunRecording); a run that fails is kept in a folder of its own with the
// scenario, the saved game it started with and its recording, and the test
// prints the one command that plays it again.
class RunRecording {
 public:
  RunRecording(const Game& game, int run)
      : path_(fs::temp_directory_path() / "ostrel-monkey-run.rec"), run_(run) {
    Game probe;
    std::string error;
    FindScenario(probe, &error);
    RecordingFacts facts;
    facts.version = OSTREL_VERSION;
    facts.seed = *game.FixedSeed;
    facts.seedGiven = true;
    ReadScenarioChecksums(probe, &facts);
    save_ = test::GameRun::Text(probe.ScenarioBase + ".sav");
    out_.open(path_, std::ios::binary | std::ios::trunc);
    out_ << RecordingHeader(facts);
  }
  std::ostream* Stream() { return &out_; }

  // Keeps the failed run with the state it failed in; returns where and how
  // to play it again.
  std::string Keep(const Game& game, const ScreenState& screen) {
    out_ << "dump monkey-failure.json\n";
    out_.close();
    const fs::path dir = fs::temp_directory_path() / ("ostrel-monkey-failure-" + std::to_string(run_));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(OSTREL_GAME_DIR, dir / "game", fs::copy_options::recursive);
    if (!save_.empty()) std::ofstream(dir / "game" / "ostrel" / "ostrel.sav", std::ios::binary) << save_;
    fs::copy_file(path_, dir / "monkey.rec", fs::copy_options::overwrite_existing);
    std::string error;
    WriteStateDump(game, screen, (dir / "state-at-failure.json").string(), &error);
    return "run " + std::to_string(run_) + " failed; to play it again (the state at the failure goes "
           "to monkey-failure.json):\n  cd " + dir.string() + " && " OSTREL_BINARY
           " --script monkey.rec --dir game --log log.txt";
  }
  void Drop() {
    out_.close();
    fs::remove(path_);
  }

 private:
  fs::path path_;
  int run_;
  std::string save_;
  std::ofstream out_;
};

TEST(Monkey, RandomStepsKeepTheStateSound) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  test::GameRun run("monkey");
  // Back to the first folder afterwards: the run's folder is removed.
  struct Back {
    std::filesystem::path old = std::filesystem::current_path();
    ~Back() { std::filesystem::current_path(old); }
  } back;
  std::filesystem::current_path(run.GameDir());
  std::mt19937 rng(1943);
  Checker check;
  int runs = 0;
  for (int done = 0; done < kSteps && runs < 200; ++runs) {
    std::string script = "key Enter\n";
    for (int i = 0; i < 500 && done < kSteps; ++i, ++done)
      script += RandomStep(rng) + "\ndump check\n";
    std::vector<ScriptStep> steps;
    std::string error;
    ASSERT_TRUE(ParseScript(script, "monkey", ".", &steps, &error)) << error;
    ScriptBackend backend(std::move(steps));
    RecordingBackend recorder(backend);
    Kit kit(recorder);
    Game game;
    ScreenState screen;
    game.FixedSeed = static_cast<uint32_t>(runs + 1);
    RunRecording recording(game, runs);
    recorder.Begin(recording.Stream());
    // A failed check ends the run there, so that its recording ends there.
    backend.onDump = [&](const std::string&) {
      check(game);
      if (::testing::Test::HasFatalFailure()) throw ProgramExit{3};
    };
    backend.onShot = [](const std::string&) {};
    const int status = RunProgram(game, screen, kit);
    recorder.Finish();
    if (status != 0 || ::testing::Test::HasFatalFailure()) {
      ADD_FAILURE() << recording.Keep(game, screen);
      return;
    }
    recording.Drop();
  }
  std::printf("monkey: %d runs, %ld state checks\n", runs, check.checks);
  EXPECT_GT(check.checks, kSteps / 2);
}

}  // namespace
}  // namespace ostrel
