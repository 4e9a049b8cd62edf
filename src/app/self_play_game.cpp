/*
 * Plays one game between two controllers and measures it. The game works on its own copy of the
 * scenario, so the loaded one stays as it was for the next game. After the opening set-up, the
 * driver is stepped with the controller of the side to move until the screen has caught an
 * outcome, the turn limit is passed or an end-of-game choice is made. Times and counts gather in
 * the result along the way; the score and the table's outcome line are added at the end.
 */
#include "app/self_play_game.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "ai/side_controller.h"
#include "ai/turn_driver.h"
#include "app/self_play_screen.h"
#include "app/startup.h"
#include "base/text_util.h"
#include "commands/session.h"
#include "platform/console_fonts.h"
#include "rules/reach.h"
#include "rules/phases.h"
#include "rules/victory.h"
#include "scenario/scenario_map.h"
#include "scenario/scenario_units.h"

namespace ostrel {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// The start of a new game on a copy of the loaded scenario, as NEW GAME
// makes it (no pointer, no redraw).
void StartGame(Game& game, Player& screen) {
  // Every hex that is not ocean starts under Axis control; ocean hexes keep the value they were
  // loaded with.
  for (int r = 0; r < game.MapRows; ++r)
    for (int c = 0; c < game.MapColumns; ++c)
      if (game.TerrainMap(c, r) != kOcean) game.ControlMap(c, r) = kAxisControl;
  game.Phase = kPhaseNoGame;
  AdvancePhase(game, screen);
  RefreshMaps(game, screen, 0);
}

class OneGame {
 public:
  OneGame(const Game& scenario, Kit& kit, const SelfPlaySides& sides, uint32_t seed)
      : game_(scenario), kit_(kit), screen_(kit), turns_(sides.turns) {
    game_.FixedSeed = seed;
    sides_[kAxis] = MakeSideController(sides.axis, kAxis, seed);
    sides_[kAllied] = MakeSideController(sides.allied, kAllied, seed);
  }

  SelfPlayResult Play() {
    const auto start = Clock::now();
    StartGame(game_, screen_);
    // A NEW GAME or QUIT at the end of the game ends this one too.
    while (!screen_.outcome && game_.Turn <= turns_ && game_.EndOfGameChoice == 0) StepOnce();
    // StepOnce stores a turn's time only when the next turn begins, so the last one is stored
    // here. A key of -1 means that no step was made.
    if (turnKey_ >= 0) r_.turnMs.push_back(turnMs_);
    r_.gameMs = MsSince(start);
    r_.outcome = screen_.outcome;
    r_.total = ScoreGame(game_).Total();
    // A capped game leaves the loop with Turn already one too high: with a limit of 30, Turn is 31
    // and 30 is reported.
    r_.turn = screen_.outcome ? game_.Turn : std::min<int>(game_.Turn, turns_);
    r_.unansweredQuestions = screen_.unansweredQuestions;
    r_.tableReads = Trim(OutcomeLines(r_.turn, r_.total)[0]);
    return r_;
  }

 private:
  void StepOnce() {
    const int side = game_.SideToMove == kAllied ? kAllied : kAxis;
    // One number for each player turn: turn 3 gives 6 and 7 for its two sides, turn 4 gives 8 and
    // 9. A change of key therefore marks a new player turn.
    const int turnKey = game_.Turn * 2 + side;
    if (turnKey != turnKey_) {
      if (turnKey_ >= 0) r_.turnMs.push_back(turnMs_);
      turnKey_ = turnKey;
      turnMs_ = 0;
    }
    const auto start = Clock::now();
    driver_.log = [this](const std::string& line) { kit_.Log().Line(line); };
    const TurnDriver::Result step = driver_.Step(game_, screen_, *sides_[side]);
    // A step counts as an action only if the controller acted and gave a line for it.
    if (step.action.kind == AiAction::kActed && !step.action.line.empty()) ++r_.actions[side];
    if (step.forced) ++r_.forcedPhaseEnds;
    turnMs_ += MsSince(start);
  }

  Game game_;
  Kit& kit_;
  SelfPlayScreen screen_;
  int turns_;
  std::unique_ptr<SideController> sides_[2];
  SelfPlayResult r_;
  TurnDriver driver_;
  int turnKey_ = -1;
  double turnMs_ = 0;
};

}  // namespace

bool LoadSelfPlayScenario(Game& scenario, Kit& kit, std::string* error) {
  SelfPlayScreen screen(kit);
  ScreenState view;  // no one looks: the stores and switches are dropped
  Session session{scenario, view, kit, screen};
  // The first failing step ends the chain and leaves its reason in *error. StartUp sets the
  // message times to 3 and 9 seconds, so they can be cleared only after it.
  if (!LoadConsoleFonts(kit, error) || !StartUp(session, error) ||
      !LoadMap(scenario, view, kit, screen, error) || !LoadUnitList(scenario, kit, error))
    return false;
  // No one reads the messages: none may wait.
  scenario.ShortMessageSeconds = 0;
  scenario.LongMessageSeconds = 0;
  scenario.Hotseat = 0;
  return true;
}

SelfPlayResult PlaySelfPlayGame(const Game& scenario, Kit& kit, const SelfPlaySides& sides,
                                uint32_t seed) {
  return OneGame(scenario, kit, sides, seed).Play();
}

}  // namespace ostrel
