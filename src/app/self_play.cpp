/*
 * Loads the scenario once, then plays the asked number of games on it, one after another. Each
 * result is written as a JSON line as soon as its game ends and is also added to the tallies of
 * the closing summary. A failed load ends the run before anything is written to the output. The
 * JSON type is the ordered one, so the keys appear in the order the code sets them.
 */
#include "app/self_play.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <nlohmann/json.hpp>

#include "ai/side_controller.h"

namespace ostrel {
namespace {

using Json = nlohmann::ordered_json;

// 12.34 becomes 123.4, then 123, then 12.3.
double Tenths(double ms) { return std::round(ms * 10) / 10; }

// The level a side's kind plays at, or null for pass and random.
Json LevelOf(const std::string& kind) {
  const std::optional<AiLevel> level = KindLevel(kind);
  return level ? Json(LevelName(*level)) : Json(nullptr);
}

Json GameLine(uint32_t seed, const SelfPlaySides& sides, const SelfPlayResult& r) {
  Json j;
  j["seed"] = seed;
  j["outcome"] = r.outcome ? Json(*r.outcome) : Json(nullptr);
  j["victory_total"] = r.total;
  j["turn"] = r.turn;
  j["actions"] = r.actions[kAxis] + r.actions[kAllied];
  // max_element gives end() for an empty list, so a game without a timed turn reports 0.
  const auto slowest = std::max_element(r.turnMs.begin(), r.turnMs.end());
  j["slowest_turn_ms"] = Tenths(slowest == r.turnMs.end() ? 0.0 : *slowest);
  j["axis_actions"] = r.actions[kAxis];
  j["allied_actions"] = r.actions[kAllied];
  j["table_reads"] = r.tableReads;
  j["forced_phase_ends"] = r.forcedPhaseEnds;
  j["unanswered_questions"] = r.unansweredQuestions;
  j["game_ms"] = Tenths(r.gameMs);
  j["axis_level"] = LevelOf(sides.axis);
  j["allied_level"] = LevelOf(sides.allied);
  return j;
}

}  // namespace

int RunSelfPlay(const SelfPlayOptions& options, Kit& kit, std::ostream& out) {
  Game scenario;
  scenario.Places = options.places;
  std::string error;
  if (!LoadSelfPlayScenario(scenario, kit, &error)) {
    std::cerr << error << '\n';
    return 1;
  }
  const SelfPlaySides& sides = options.sides;
  std::map<std::string, int> outcomes, reads;
  double totalSum = 0;
  for (int i = 0; i < options.games; ++i) {
    // With seed 7, game 2 gets seed 9; the unsigned sum wraps to 0 past its largest value.
    const uint32_t seed = options.seed + static_cast<uint32_t>(i);
    kit.Log().Line("selfplay: game " + std::to_string(i) + " seed " + std::to_string(seed) +
                   " AXIS " + sides.axis + " ALLIED " + sides.allied);
    const SelfPlayResult r = PlaySelfPlayGame(scenario, kit, sides, seed);
    out << GameLine(seed, sides, r).dump() << std::endl;
    // A game without an outcome counts as "unfinished"; an empty outcome line is a key of its own.
    ++outcomes[r.outcome ? *r.outcome : "unfinished"];
    ++reads[r.tableReads];
    totalSum += r.total;
  }
  Json summary;
  summary["games"] = options.games;
  summary["axis"] = sides.axis;
  summary["allied"] = sides.allied;
  summary["axis_level"] = LevelOf(sides.axis);
  summary["allied_level"] = LevelOf(sides.allied);
  summary["outcomes"] = outcomes;
  summary["table_reads"] = reads;
  // Rounded to two decimals: totals 10, 11 and 11 give 32 / 3 = 10.67. With no games the mean is
  // 0, which avoids dividing by zero.
  summary["mean_victory_total"] =
      options.games > 0 ? std::round(totalSum / options.games * 100) / 100 : 0.0;
  out << summary.dump() << std::endl;
  return 0;
}

}  // namespace ostrel
