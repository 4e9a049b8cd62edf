// One headless game between two controllers, and the loading of the
// scenario such games are played on.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "state/game.h"
#include "state/player.h"

namespace ostrel {

struct SelfPlaySides {
  std::string axis = "ai", allied = "ai";  // controller kinds
  int turns = 30;  // a game still going when this turn is over stops unfinished
};

struct SelfPlayResult {
  std::optional<std::string> outcome;  // the first outcome line, trimmed; none when capped
  int total = 0;  // the victory total when the game stopped
  int turn = 0;   // the turn it stopped in
  int actions[2] = {0, 0};  // actions taken, by SideToMove value
  int forcedPhaseEnds = 0;
  int unansweredQuestions = 0;
  std::vector<double> turnMs;  // every player turn's time, in order
  double gameMs = 0;
  std::string tableReads;  // the outcome line the table gives for total and turn
};

// Reads the scenario of the current folder (the fonts, the combat tables,
// the map and the unit list) into `scenario`, with no one to answer and no
// message waiting. False with the reason in *error.
bool LoadSelfPlayScenario(Game& scenario, Kit& kit, std::string* error);

// Plays one game on a copy of `scenario` with `seed` (the dice and the
// controllers' own streams); the log lines go to the kit's log.
SelfPlayResult PlaySelfPlayGame(const Game& scenario, Kit& kit, const SelfPlaySides& sides,
                                uint32_t seed);

}  // namespace ostrel
