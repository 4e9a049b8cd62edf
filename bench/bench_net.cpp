// Network play: the time from an action applied by one program to the same
// action applied by the other, over the loopback address, for every action
// of a whole seeded game between two computer sides (each program playing
// its own side, as in `ostrel --host --ai axis` / `ostrel --join --ai
// allied`). Both programs run in this process, each with its own game, its
// own link and its own thread for the network, and its main loop on a thread
// of its own taking one message a pass, as the window's does. The redraw that follows on the
// screen is bench_redraw's (a full redraw) and the watching pause is not
// counted; the computer pauses kPauseMs between its actions.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <map>
#include <thread>

#include "ai/quiet_player.h"
#include "ai/side_controller.h"
#include "net/net_game.h"
#include "rules/action_observer.h"
#include "rules/action_text.h"
#include "support/ai_game.h"

namespace ostrel {
namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPauseMs = 20;

struct Program;

// The computer's screen: answers as the headless games do, and names the
// program as the observer of the actions it applies.
struct BenchScreen : test::HeadlessScreen {
  ActionObserver* observer = nullptr;
  ActionObserver* Observer() override { return observer; }
};

struct Program : NetTable, ActionObserver {
  Game game;
  BenchScreen screen;
  std::unique_ptr<SideController> side;
  std::unique_ptr<NetGame> net;
  std::map<size_t, Clock::time_point>* sent = nullptr;      // by record index, this side's actions
  std::map<size_t, Clock::time_point>* received = nullptr;  // the opponent's, applied here
  int depth = 0;
  bool peer = false;

  void Status(const std::string&) override {}
  void Tell(const std::string&) override {}
  void Chat(const std::string&) override {}
  void NewGame(uint32_t seed) override {
    game = Game{};
    test::LoadBundledGame(game, seed);
  }
  bool Apply(const std::string& text, bool watched, std::string* reason) override {
    std::string error;
    const auto action = ParseAction(text, error);
    QuietPlayer quiet;
    peer = true;
    const ActionOutcome outcome = ApplyAction(game, quiet, *action);
    peer = false;
    if (watched) (*received)[net->Record().actions.size()] = Clock::now();
    *reason = outcome.reason;
    return outcome.done;
  }
  void Save() override {}
  bool GameOver() override { return !AxisOnMap(game); }
  void Before(const Game&) override { ++depth; }
  void After(const Game&, const ActionOutcome& outcome) override {
    if (--depth > 0 || peer || !outcome.done) return;
    (*sent)[net->Record().actions.size()] = Clock::now();
    net->LocalApplied(ActionText(outcome.applied));
  }
};

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

void BM_ActionToPeer(benchmark::State& state) {
  if (!test::BundledScenarioPlaced()) {
    state.SkipWithError("the bundled scenario is not built");
    return;
  }
  std::vector<double> all;
  for (auto _ : state) {
    const auto dir = std::filesystem::temp_directory_path() / ("ostrel-bench-net-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    std::map<size_t, Clock::time_point> axisSent, alliedSent, atAllied, atAxis;
    Program host, join;
    host.sent = &axisSent, host.received = &atAxis;
    join.sent = &alliedSent, join.received = &atAllied;
    NetFacts facts{kNetProtocolVersion, "bench", {}};
    NetOptions h{true, 0, "", kAxis, 7, false, (dir / "host.record").string(), facts, 0};
    host.net = std::make_unique<NetGame>(host.game, host, h);
    std::string error;
    host.net->Start(&error);
    NetOptions j{false, host.net->Port(), "127.0.0.1", kAxis, 0, false, (dir / "join.record").string(), facts, 0};
    join.net = std::make_unique<NetGame>(join.game, join, j);
    join.net->Start(&error);
    host.side = MakeSideController("ai", kAxis, 7);
    join.side = MakeSideController("ai", kAllied, 7);
    host.screen.observer = &host;
    join.screen.observer = &join;
    // Each program's main loop on a thread of its own, as two processes.
    const auto until = Clock::now() + std::chrono::seconds(120);
    auto loop = [until](Program* p) {
      while (p->net->GetStage() != NetGame::Stage::kStopped && Clock::now() < until) {
        const double now = std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
        p->net->Pass(now);
        if (p->net->LocalTurn()) {
          // The computer's pause between two actions (shortened from the
          // window's 300 ms), so that each action is timed on its own
          // rather than behind a queue of those before it.
          if (p->side->Step(p->game, p->screen).kind != AiAction::kThinking)
            std::this_thread::sleep_for(std::chrono::milliseconds(kPauseMs));
        } else
          std::this_thread::sleep_for(std::chrono::microseconds(200));  // an idle pass
      }
    };
    std::thread axisLoop(loop, &host), alliedLoop(loop, &join);
    axisLoop.join();
    alliedLoop.join();
    for (auto [sent, at] : {std::pair{&axisSent, &atAllied}, std::pair{&alliedSent, &atAxis}})
      for (const auto& [index, t] : *sent)
        if (auto r = at->find(index); r != at->end()) all.push_back(Ms(r->second - t));
    std::filesystem::remove_all(dir);
  }
  std::sort(all.begin(), all.end());
  if (all.empty()) return;
  state.counters["actions"] = double(all.size()) / double(state.iterations());
  state.counters["median_ms"] = all[all.size() / 2];
  state.counters["p99_ms"] = all[all.size() * 99 / 100];
  state.counters["max_ms"] = all.back();
}
BENCHMARK(BM_ActionToPeer)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace
}  // namespace ostrel

BENCHMARK_MAIN();
