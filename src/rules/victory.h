// The victory points, the blockade of the late turns and the end of the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// Points from the CP each unit has lost (a unit wiped out counts its loss
// twice) and from the AXIS strength evacuated off the island.
struct VictoryScore {
  int alliedLosses = 0;   // 2 points per CP of American and Canadian units, 3 of British
  int axisEvacuated = 0;  // the initial CP of every evacuated AXIS unit
  int axisLosses = 0;     // 2 points per CP of AXIS units
  // The victory total: high favours the AXIS side, low the ALLIED side.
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

// Blockade, score report and, with no AXIS unit on the map, the outcome and
// the end-of-game choice, for the caller to act on.
// `choice` (1 CONTINUE, 2 NEW GAME, 3 QUIT) answers the end-of-game
// question when given; else the player is asked and `choice` filled in.
VictoryChoice VictoryCheck(Game& game, Player& player, std::optional<int>& choice);
inline VictoryChoice VictoryCheck(Game& game, Player& player) {
  std::optional<int> choice;
  return VictoryCheck(game, player, choice);
}

}  // namespace ostrel
