#include "app/self_play.h"

#include <chrono>
#include <iostream>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>

#include "ai/pass_side.h"
#include "ai/side_controller.h"
#include "app/self_play_screen.h"
#include "app/startup.h"
#include "base/text_util.h"
#include "platform/console_fonts.h"
#include "rules/reach.h"
#include "rules/phases.h"
#include "rules/victory.h"
#include "scenario/scenario_files.h"

namespace ostrel {
namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// Steps one side may take in one phase before the phase is ended for it: a
// controller that never ends its phase must not hold the game for ever.
constexpr int kStepsPerPhase = 2000;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct GameResult {
  std::optional<std::string> outcome;
  int total = 0, turn = 0;
  int actions[2] = {0, 0};  // by SideToMove value
  int stalls = 0, unanswered = 0;
  double slowestTurnMs = 0, gameMs = 0;
  std::string reads;  // what the outcome table reads for the final total
};

// The start of a new game on a copy of the loaded scenario, as NEW GAME
// makes it (no pointer, no redraw).
void StartGame(Game& game, Player& screen) {
  for (int r = 0; r < game.MapRows; ++r)
    for (int c = 0; c < game.MapColumns; ++c)
      if (game.TerrainMap(c, r) != kOcean) game.ControlMap(c, r) = kAxisControl;
  game.Phase = 0;
  AdvancePhase(game, screen);
  RefreshMaps(game, screen, 0);
}

class OneGame {
 public:
  OneGame(const Game& scenario, Kit& kit, const SelfPlayOptions& o, uint32_t seed)
      : game_(scenario), kit_(kit), screen_(kit), turns_(o.turns) {
    game_.FixedSeed = seed;
    sides_[kAxis] = MakeSideController(o.axis, kAxis, seed);
    sides_[kAllied] = MakeSideController(o.allied, kAllied, seed);
  }

  GameResult Play() {
    const auto start = Clock::now();
    StartGame(game_, screen_);
    while (!screen_.outcome && game_.Turn <= turns_) StepOnce();
    result_.gameMs = MsSince(start);
    result_.outcome = screen_.outcome;
    result_.total = ScoreGame(game_).Total();
    result_.turn = screen_.outcome ? game_.Turn : std::min<int>(game_.Turn, turns_);
    result_.unanswered = screen_.unansweredQuestions;
    result_.reads = Trim(OutcomeLines(result_.turn, result_.total)[0]);
    return result_;
  }

 private:
  void StepOnce() {
    const int side = game_.SideToMove == kAllied ? kAllied : kAxis;
    const int key = (game_.Turn * 2 + side) * 8 + game_.Phase;
    const int turnKey = key / 8;
    if (key != phaseKey_) {
      phaseKey_ = key;
      phaseSteps_ = 0;
    }
    if (turnKey != turnKey_) {
      turnKey_ = turnKey;
      turnMs_ = 0;
    }
    const auto start = Clock::now();
    AiAction action = sides_[side]->Step(game_, screen_);
    if (action.kind == AiAction::kIdle || ++phaseSteps_ > kStepsPerPhase) {
      ++result_.stalls;
      action = EndPhase(game_, screen_);
      action.line += " (forced)";
    }
    turnMs_ += MsSince(start);
    result_.slowestTurnMs = std::max(result_.slowestTurnMs, turnMs_);
    if (action.kind == AiAction::kActed) ++result_.actions[side];
    kit_.Log().Line("ai: " + action.line);
  }

  Game game_;
  Kit& kit_;
  SelfPlayScreen screen_;
  int turns_;
  std::unique_ptr<SideController> sides_[2];
  GameResult result_;
  int phaseKey_ = -1, phaseSteps_ = 0, turnKey_ = -1;
  double turnMs_ = 0;
};

Json GameLine(uint32_t seed, const GameResult& r) {
  Json j;
  j["seed"] = seed;
  j["outcome"] = r.outcome ? Json(*r.outcome) : Json(nullptr);
  j["victory_total"] = r.total;
  j["turn"] = r.turn;
  j["actions"] = r.actions[kAxis] + r.actions[kAllied];
  j["slowest_turn_ms"] = std::round(r.slowestTurnMs * 10) / 10;
  j["axis_actions"] = r.actions[kAxis];
  j["allied_actions"] = r.actions[kAllied];
  j["table_reads"] = r.reads;
  j["forced_phase_ends"] = r.stalls;
  j["unanswered_questions"] = r.unanswered;
  j["game_ms"] = std::round(r.gameMs * 10) / 10;
  return j;
}

bool LoadScenario(Game& game, Kit& kit, Player& screen) {
  Session session{game, kit, screen};
  std::string error;
  if (LoadConsoleFonts(kit, &error) && StartUp(session, &error) &&
      LoadMap(game, kit, screen, &error) && LoadUnitList(game, kit, &error))
    return true;
  std::cerr << error << '\n';
  return false;
}

}  // namespace

int RunSelfPlay(const SelfPlayOptions& options, Kit& kit, std::ostream& out) {
  Game scenario;
  scenario.Places = options.places;
  SelfPlayScreen loader(kit);
  if (!LoadScenario(scenario, kit, loader)) return 1;
  // No one reads the messages: none may wait.
  scenario.ShortMessageSeconds = 0;
  scenario.LongMessageSeconds = 0;
  scenario.Hotseat = 0;

  std::map<std::string, int> outcomes, reads;
  double totalSum = 0;
  for (int i = 0; i < options.games; ++i) {
    const uint32_t seed = options.seed + static_cast<uint32_t>(i);
    kit.Log().Line("selfplay: game " + std::to_string(i + 1) + " seed " + std::to_string(seed) +
                   " AXIS " + options.axis + " ALLIED " + options.allied);
    const GameResult r = OneGame(scenario, kit, options, seed).Play();
    out << GameLine(seed, r).dump() << std::endl;
    ++outcomes[r.outcome ? *r.outcome : "unfinished"];
    ++reads[r.reads];
    totalSum += r.total;
  }
  Json summary;
  summary["games"] = options.games;
  summary["axis"] = options.axis;
  summary["allied"] = options.allied;
  summary["outcomes"] = outcomes;
  summary["table_reads"] = reads;
  summary["mean_victory_total"] =
      options.games > 0 ? std::round(totalSum / options.games * 100) / 100 : 0.0;
  out << summary.dump() << std::endl;
  return 0;
}

}  // namespace ostrel
