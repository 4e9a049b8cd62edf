// Whole games between two side controllers, in process and headless, on
// the bundled scenario (when the build has placed it): the outcome, the
// victory total, the turn reached, the actions and their log lines.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "ai/quiet_player.h"
#include "ai/side_controller.h"
#include "ai/turn_driver.h"
#include "rules/reach.h"
#include "rules/phases.h"
#include "rules/victory.h"
#include "scenario/scenario_crt.h"
#include "scenario/scenario_map.h"
#include "scenario/scenario_units.h"
#include "state/game.h"
#include "state/player.h"
#include "support/kit_fixture.h"
#include "support/scripted_player.h"

namespace ostrel::test {

// The screen of a headless game: shows nothing, keeps the end-of-game
// outcome line, answers "CONTINUE".
class HeadlessScreen : public QuietPlayer {
 public:
  std::string outcome;
  int ButtonDialog(const std::vector<std::string>& lines, const std::vector<std::string>& buttons) override {
    if (buttons.size() == 3 && buttons[0] == "CONTINUE" && lines.size() > 5) outcome = lines[5];
    return 1;
  }
};

inline bool BundledScenarioPlaced() {
  return std::filesystem::exists(std::string(OSTREL_GAME_DIR) + "/ostrel/ostrel.bin");
}

// The bundled scenario, loaded and set up as a new game with `seed`.
inline bool LoadBundledGame(Game& game, uint32_t seed) {
  const std::string base = std::string(OSTREL_GAME_DIR) + "/ostrel/ostrel";
  if (!std::filesystem::exists(base + ".bin")) return false;
  test::TestKit tk;
  ScriptedPlayer player;
  FillStartupNames(game);
  game.ScenarioBase = base;
  ScreenState screen;  // headless: the switches and stores are not looked at
  std::string error;
  if (!LoadCrtFile(game, player, &error) || !LoadMap(game, screen, tk.kit, player, &error) ||
      !LoadUnitList(game, tk.kit, &error))
    return false;
  game.FixedSeed = seed;
  game.Phase = 0;
  AdvancePhase(game, player);
  RefreshMaps(game, player, 0);
  return true;
}

struct GameResult {
  std::string outcome;  // empty when the game did not end
  int victoryTotal = 0;
  int turn = 0;
  long actions = 0;
  double slowestTurnMs = 0;
  std::vector<std::string> log;
};

// Plays until no AXIS unit is left on the map or the turn cap passes.
inline GameResult PlayGame(Game& game, SideController& axis, SideController& allied, int turnCap,
                           bool keepLog) {
  GameResult result;
  HeadlessScreen screen;
  TurnDriver driver;
  long guard = 0;
  int turnSide = -1, turnNumber = -1;
  auto turnStart = std::chrono::steady_clock::now();
  while (game.Turn <= turnCap && AxisOnMap(game) && ++guard < 200000) {
    if (game.SideToMove != turnSide || game.Turn != turnNumber) {
      const auto now = std::chrono::steady_clock::now();
      if (turnSide >= 0)
        result.slowestTurnMs = std::max(
            result.slowestTurnMs, std::chrono::duration<double, std::milli>(now - turnStart).count());
      turnStart = now;
      turnSide = game.SideToMove;
      turnNumber = game.Turn;
    }
    SideController& side = game.SideToMove == kAxis ? axis : allied;
    const int turn = game.Turn;
    driver.log = [&](const std::string& logged) {
      if (!keepLog) return;
      // "ai: " off, the turn on.
      std::string line = "T";
      line += std::to_string(turn);
      line += ' ';
      line.append(logged, std::min<size_t>(4, logged.size()));
      result.log.push_back(line);
    };
    const TurnDriver::Result step = driver.Step(game, screen, side);
    if (step.action.kind == AiAction::kIdle) break;
    if (step.action.kind == AiAction::kThinking) continue;
    ++result.actions;
  }
  result.outcome = screen.outcome;
  result.victoryTotal = ScoreGame(game).Total();
  result.turn = game.Turn;
  return result;
}

}  // namespace ostrel::test
