// The opponent's e-mail turn as the receiver watches it played again in the
// window (the pause after each action, as --ai-delay gives it): every
// action of the turn in the game log in a player's words, the view
// following each one unless Options' Follow is switched off meanwhile, and
// the line under the map saying what is being played.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "app/program.h"
#include "app/startup.h"
#include "base/text_util.h"
#include "e2e/play.h"
#include "pbem/pbem.h"
#include "platform/script_backend.h"
#include "platform/script_parser.h"
#include "rules/action_observer.h"
#include "support/game_run.h"
#include "support/script_kit.h"
#include "view/hex_geometry.h"
#include "view/map_window.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;
using namespace test::play;

constexpr int kPauseMs = 100;

// AXIS's first turn by e-mail, played by the computer: its turn file.
fs::path ComputersFirstTurn(test::GameRun& axis) {
  std::string script = "key Enter\nwait 0.3\n";  // the credits
  for (int i = 0; i < 30; ++i) script += "wait 3\nkey Enter\n";  // the combat results, the score
  EXPECT_EQ(axis.Run(script, "--seed 77 --pbem --ai axis"), 0) << axis.Stderr();
  return axis.GameDir() / "ostrel-1-AXIS.turn";
}

// An action of the opponent's turn as the receiver saw it just after it.
struct Seen {
  Action action;
  int16_t scrollX, scrollY;
  bool follow;
  std::string note;  // the line under the map
  int sideToMove;    // after it: ALLIED once the turn is handed over
};

// Told of every action after the screen has shown it (the view followed),
// then passes it on to the turn file's observer.
class Watcher : public ActionObserver {
 public:
  Watcher(const ScreenState& screen, ActionObserver& next) : screen_(screen), next_(next) {}
  void Before(const Game& game) override { next_.Before(game); }
  void After(const Game& game, const ActionOutcome& outcome) override {
    if (outcome.done)
      seen.push_back({outcome.applied, screen_.ScrollX, screen_.ScrollY, screen_.FollowOther != 0,
                      screen_.PlaybackNote, game.SideToMove});
    next_.After(game, outcome);
  }
  std::vector<Seen> seen;

 private:
  const ScreenState& screen_;
  ActionObserver& next_;
};

// ALLIED's program given AXIS's turn file, as main() wires it, the script
// `input` played meanwhile; what it saw, and the log.
struct Receiver {
  test::GameRun run;
  Game game;
  ScreenState screen;
  std::vector<Seen> seen;
  explicit Receiver(const std::string& name) : run(name) {}

  int Play(const fs::path& turnFile, const std::string& input) {
    const fs::path old = fs::current_path();
    fs::current_path(run.GameDir());
    game.FixedSeed = 77;
    std::string error;
    Game probe;
    EXPECT_TRUE(FindScenario(probe, &error)) << error;
    game.Places = probe.Places;
    std::unique_ptr<Pbem> pbem = Pbem::FromFile(turnFile.string(), game, screen, &error);
    EXPECT_TRUE(pbem) << error;
    std::vector<ScriptStep> steps;
    EXPECT_TRUE(ParseScript(input, "input", run.Dir().string(), &steps, &error)) << error;
    ScriptBackend backend(std::move(steps));
    Kit kit(backend);
    kit.Log().Open((run.Dir() / "log.txt").string());
    backend.onShot = [&kit](const std::string& path) {
      std::string fault;
      kit.SaveScreenBmp(path, &fault);
    };
    int status = -1;
    if (pbem) {
      Watcher watcher(screen, *pbem);
      Pbem::Hooks wired = pbem->Wire(kPauseMs);
      ProgramHooks hooks;
      hooks.afterPass = wired.afterPass;
      hooks.startGame = wired.startGame;
      hooks.mayAct = wired.mayAct;
      hooks.observer = &watcher;
      hooks.othersTurn = [p = pbem.get()] { return p->Replaying(); };
      status = RunProgram(game, screen, kit, kPauseMs, "ai", hooks);
      seen = watcher.seen;
    }
    fs::current_path(old);
    return status;
  }
  std::vector<std::string> Log() const { return run.Log(); }
  bool Logged(const std::string& line) const { return run.Logged(line); }
  Page Shot(const std::string& file) const {
    test::TestBackend backend;
    Kit kit(backend);
    std::string error;
    EXPECT_TRUE(kit.LoadBmp((run.Dir() / file).string(), 0, 0, &error)) << error;
    return kit.PageAt(kit.DrawPage());
  }
};

// Enter now and then (a combat result waits for a key), long enough for the
// whole turn and "Your turn".
std::string Watching(int seconds) {
  std::string s;
  for (int t = 0; t < seconds; t += 2) s += "wait 2\nkey Enter\n";
  return s;
}

template <class T>
long CountOf(const std::vector<Seen>& seen) {
  return std::count_if(seen.begin(), seen.end(),
                       [](const Seen& s) { return std::holds_alternative<T>(s.action); });
}

bool InView(const Game& g, const Seen& s, int column, int row) {
  const ScreenPoint o = HexOrigin(g, column, row, s.scrollX, s.scrollY);
  const int cx = o.x + g.HexColumnWidth / 2, cy = o.y + g.HexRowHeight / 2;
  return PointInRect(cx, cy, kMapWindow);
}

class PbemWatch : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
    turn_ = ComputersFirstTurn(axis_);
    ASSERT_TRUE(fs::exists(turn_));
  }
  test::GameRun axis_{"pbem-watch-axis"};
  fs::path turn_;
};

TEST_F(PbemWatch, TheTurnIsToldInTheLogAndTheViewFollowsIt) {
  Receiver allied("pbem-watch-allied");
  ASSERT_EQ(allied.Play(turn_, "wait 3\nshot during.bmp\n" + Watching(120) + "key l\nwait 0.3\n" +
                                   "shot log.bmp\nkey Esc\nwait 0.3\nshot after.bmp\n"),
            0);
  const std::vector<Seen>& seen = allied.seen;
  const auto log = allied.Log();
  ASSERT_TRUE(allied.Logged("message: Your turn, ALLIED"));
  // Every move and combat of the turn in words, and nothing of the receiver's.
  const long moves = CountOf<MoveUnit>(seen), combats = CountOf<ResolveCombat>(seen);
  ASSERT_GT(moves, 10);
  ASSERT_GT(combats, 0);
  EXPECT_EQ(Count(log, "action: AXIS moves "), moves);
  EXPECT_EQ(Count(log, "action: AXIS attacks ") + Count(log, "action: AXIS probes ") +
                Count(log, "action: AXIS assaults "),
            combats);
  EXPECT_EQ(Count(log, "action: AXIS ends the "), CountOf<EndPhase>(seen));
  EXPECT_EQ(Count(log, "action: ALLIED "), 0);
  for (const std::string& line : Lines(log, "action: AXIS moves "))
    EXPECT_NE(line.find(" from "), std::string::npos) << line;

  // Each move ends in view, and the view went where the turn went.
  std::set<std::pair<int, int>> views;
  for (const Seen& s : seen) {
    views.insert({s.scrollX, s.scrollY});
    if (const auto* m = std::get_if<MoveUnit>(&s.action)) {
      EXPECT_TRUE(InView(allied.game, s, m->column, m->row)) << m->column << "," << m->row;
    }
  }
  EXPECT_GT(views.size(), 3u);

  // The line under the map counts the actions played, then goes.
  const long actions = long(seen.size());
  EXPECT_EQ(seen.front().note, "Replaying the opponent's turn (AXIS, turn 1): 0 of " +
                                   std::to_string(actions) + " actions");
  EXPECT_TRUE(test::ShowsText(allied.Shot("during.bmp"), 14, 583,
                              FitWidth("Replaying the opponent's turn (AXIS, turn 1): ", 46), 3, 4));
  const Page after = allied.Shot("after.bmp");
  for (int y = 579; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x) ASSERT_EQ(after.At(x, y), 0) << x << "," << y;

  // The game log viewer (L) shows the turn with its moments, the end of
  // AXIS's turn before what ALLIED's begins with.
  const Page viewer = allied.Shot("log.bmp");
  const auto rowOf = [&viewer](const std::string& stamp, const std::string& text) {
    for (int row = 0; row < 25; ++row)
      if (test::ShowsText(viewer, 55, 71 + 16 * row, FitWidth(stamp, 30) + text, 0, 4)) return row;
    return -1;
  };
  const int end = rowOf("Turn 1 AXIS Exploitation", "AXIS ends the Exploitation phase");
  const int supply = rowOf("Turn 2 ALLIED Reinforcements", "Allied Supply Report");
  EXPECT_GE(end, 0);
  EXPECT_GT(supply, end);
}

TEST_F(PbemWatch, WithFollowSwitchedOffTheViewStaysPut) {
  Receiver allied("pbem-watch-still");
  // The first action's message closed, then Options' Follow, while the turn plays.
  ASSERT_EQ(allied.Play(turn_, "wait 2\nkey Enter\nwait 0.3\n" + Menu(3, 6) + Watching(120)), 0);
  const std::vector<Seen>& seen = allied.seen;
  ASSERT_TRUE(allied.Logged("message: Your turn, ALLIED"));
  const auto off = std::find_if(seen.begin(), seen.end(), [](const Seen& s) { return !s.follow; });
  ASSERT_NE(off, seen.end()) << "Follow was not switched off";
  EXPECT_GT(seen.end() - off, 50) << "Follow was switched off late";
  // Until the hand-over, which shows ALLIED's reinforcements, as every
  // turn's change does.
  for (auto s = off; s != seen.end() && s->sideToMove == kAxis; ++s) {
    EXPECT_FALSE(s->follow);
    EXPECT_EQ(std::make_pair(s->scrollX, s->scrollY), std::make_pair(off->scrollX, off->scrollY));
  }
  // The log tells the turn all the same.
  EXPECT_EQ(Count(allied.Log(), "action: AXIS moves "), CountOf<MoveUnit>(seen));
}

}  // namespace
}  // namespace ostrel
