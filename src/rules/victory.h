#pragma once

#include <string>
#include <vector>

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

struct VictoryScore {
  int alliedLosses = 0;   // l
  int axisEvacuated = 0;  // e
  int axisLosses = 0;     // a
  int Total() const { return alliedLosses - axisLosses + axisEvacuated; }
};

// What the player chose in the end-of-game dialog (kContinue also when the
// game is not over).
enum class VictoryChoice { kContinue, kNewGame, kQuit };

VictoryScore ScoreGame(const Game& game);
// The three lines the outcome table gives for a victory total in a turn.
std::vector<std::string> OutcomeLines(int turn, int total);
// True while an AXIS unit stands at a column and row both above 0.
bool AxisOnMap(const Game& game);

// Blockade, score report and, with no AXIS unit on the map, the outcome.
// kNewGame and kQuit come back after player.NewGame() or player.Quit().
VictoryChoice VictoryCheck(Game& game, Player& player);

}  // namespace ostrel
