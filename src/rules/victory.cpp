/*
 * Turns lost strength into victory points and, once no AXIS unit stands on the map, into an
 * outcome and an end-of-game choice. VictoryCheck drives the steps: the blockade must come before
 * ScoreGame, because it sets strengths to 0 that the score then reads. The total and the turn
 * select the text in OutcomeOf, which OutcomeLines offers to callers without running a check.
 */
#include "rules/victory.h"

#include <string>
#include <vector>

#include "base/text_util.h"

namespace ostrel {
namespace {

bool AxisUnit(const UnitRecord& u) {
  return u.Nationality == kGerman || u.Nationality == kItalian;
}
bool StandsOnMap(const UnitRecord& u) { return u.Column > 0 && u.Row > 0; }

// From turn 17 the AXIS units left on the island surrender, and with them
// any unit of no nationality.
void Blockade(Game& game, Player& player) {
  player.MessageBox("Allied Navy blockades Messina |remaining Axis units surrender!",
                    game.ShortMessageSeconds);
  for (int n = 1; n <= game.UnitCount; ++n) {
    UnitRecord& u = game.Units[n];
    if (u.Nationality < kAmerican && StandsOnMap(u)) u.Strength = 0;
  }
}

struct Outcome {
  const char* lines[3];
};

Outcome OutcomeOf(int turn, int v) {
  // The order of the tests matters. A total of 45 is this early victory in turn 8 but a draw in
  // turn 9, and a total of 30 reaches the moral victory below only from turn 9 on.
  if (turn < 9 && v < 50)
    return {{" !!! ALLIED VICTORY !!!", " Operation Citadel canceled to",
             " rush reinforcements west!"}};
  if (v > 199)
    return {{" !!! AXIS VICTORY !!!", " Allied Forces Crippled, ", " No Invasion of Italy"}};
  if (v > 99)
    return {{"  AXIS Moral Victory  ", " Allies lose prestige,", " Drovemark Sack"}};
  if (v < 40)
    return {{"  ALLIED Moral Victory  ", " Objectives achieved ", " with reasonable cost"}};
  return {{" !!! DRAW !!! ", " Both Sides claim a ", " moral victory"}};
}

}  // namespace

std::vector<std::string> OutcomeLines(int turn, int total) {
  const Outcome o = OutcomeOf(turn, total);
  return {o.lines[0], o.lines[1], o.lines[2]};
}

VictoryScore ScoreGame(const Game& game) {
  VictoryScore s;
  for (int n = 1; n <= game.UnitCount; ++n) {
    const UnitRecord& u = game.Units[n];
    // A German unit cut from 6 to 2 scores 2 * 4 = 8; wiped out, its loss of 6 doubles to 12 and
    // scores 24.
    int loss = u.InitialStrength - u.Strength;
    if (u.Strength == 0) loss *= 2;
    switch (u.Nationality) {
      case kGerman:
      case kItalian:
        s.axisLosses += 2 * loss;
        // The full initial strength counts here, even if the unit lost some before it left; that
        // loss is scored as well.
        if (u.ArrivalTurn == kEvacuatedArrival) s.axisEvacuated += u.InitialStrength;
        break;
      case kAmerican:
      case kCanadian: s.alliedLosses += 2 * loss; break;
      case kBritish: s.alliedLosses += 3 * loss; break;
      default: break;
    }
  }
  return s;
}

bool AxisOnMap(const Game& game) {
  for (int n = 1; n <= game.UnitCount; ++n)
    if (AxisUnit(game.Units[n]) && StandsOnMap(game.Units[n])) return true;
  return false;
}

VictoryChoice VictoryCheck(Game& game, Player& player, std::optional<int>& choice) {
  if (game.Turn > 16) Blockade(game, player);
  const VictoryScore s = ScoreGame(game);
  const int v = s.Total();
  // The AXIS losses are shown negated, so that the three lines above the total add up to it.
  std::vector<std::string> lines = {
      " Victory Point Total ",
      "   Allied Losses       : " + NumText(s.alliedLosses),
      "   AXIS CP's evacuated : " + NumText(s.axisEvacuated),
      "   AXIS Losses         : " + NumText(-s.axisLosses),
      "   Victory Total       : " + NumText(v)};
  if (AxisOnMap(game)) {
    lines.push_back("");
    player.ButtonDialog(lines, {"  OK  "});
    choice.reset();  // no end-of-game question was asked
    return VictoryChoice::kContinue;
  }
  for (const char* line : OutcomeOf(game.Turn, v).lines) lines.push_back(line);
  lines.push_back("");
  // A choice given by the caller skips this dialog, but not the blockade message or the scoring.
  if (!choice) choice = player.ButtonDialog(lines, {"CONTINUE", "NEW GAME", "  QUIT  "});
  // Any answer other than 2 or 3 goes on with the game.
  switch (*choice) {
    case 2: return VictoryChoice::kNewGame;
    case 3: return VictoryChoice::kQuit;
    default: return VictoryChoice::kContinue;
  }
}

}  // namespace ostrel
