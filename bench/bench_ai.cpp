// The computer player on the bundled scenario, headless: the time of one of
// its player turns (median and maximum over whole games, each side) and a
// whole self-play game. The iterations play games with seeds 1, 2, ...;
// the counters give the turn times in milliseconds over all games played.
// Needs the bundled scenario in OSTREL_GAME_DIR/ostrel.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "app/self_play_game.h"
#include "platform/headless_backend.h"
#include "platform/kit.h"

namespace ostrel {
namespace {

// The scenario, loaded once (the kit keeps the map picture's stores).
struct Scenario {
  HeadlessBackend backend;
  Kit kit{backend};
  Game game;
  bool ok = false;
  std::string error;
  Scenario() {
    const std::filesystem::path old = std::filesystem::current_path();
    if (::chdir(OSTREL_GAME_DIR) == 0) ok = LoadSelfPlayScenario(game, kit, &error);
    std::filesystem::current_path(old);
  }
};

Scenario& Loaded() {
  static Scenario scenario;
  return scenario;
}

double Median(std::vector<double> v) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[v.size() / 2];
}

// One game a iteration; the computer plays `side` (or both) against pass.
void RunGames(benchmark::State& state, const SelfPlaySides& sides, int computerSide) {
  Scenario& s = Loaded();
  if (!s.ok) {
    state.SkipWithError(("no bundled scenario: " + s.error).c_str());
    return;
  }
  std::vector<double> turns;
  uint32_t seed = 1;
  int games = 0;
  for (auto _ : state) {
    const SelfPlayResult r = PlaySelfPlayGame(s.game, s.kit, sides, seed++);
    ++games;
    // Turns alternate AXIS (turn 1 first), ALLIED, AXIS, ...
    for (size_t t = 0; t < r.turnMs.size(); ++t) {
      const int side = t % 2 == 0 ? kAxis : kAllied;
      if (computerSide < 0 || side == computerSide) turns.push_back(r.turnMs[t]);
    }
    benchmark::DoNotOptimize(r.total);
  }
  state.counters["turn_median_ms"] = Median(turns);
  state.counters["turn_max_ms"] = turns.empty() ? 0 : *std::max_element(turns.begin(), turns.end());
  state.counters["turns"] = double(turns.size());
  state.counters["games"] = games;
}

void BM_ComputerTurnAxis(benchmark::State& state) {
  RunGames(state, {"ai", "pass", 30}, kAxis);
}
void BM_ComputerTurnAllied(benchmark::State& state) {
  RunGames(state, {"pass", "ai", 30}, kAllied);
}
// Computer against computer: every turn is a computer's turn.
void BM_SelfPlayGame(benchmark::State& state) { RunGames(state, {"ai", "ai", 30}, -1); }

// The hard level's turns, against the normal player (its look-ahead plays
// the same number of play-outs whoever the opponent is).
void BM_HardTurnAxis(benchmark::State& state) { RunGames(state, {"hard", "normal", 30}, kAxis); }
void BM_HardTurnAllied(benchmark::State& state) { RunGames(state, {"normal", "hard", 30}, kAllied); }

BENCHMARK(BM_ComputerTurnAxis)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ComputerTurnAllied)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SelfPlayGame)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_HardTurnAxis)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_HardTurnAllied)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace ostrel

BENCHMARK_MAIN();
