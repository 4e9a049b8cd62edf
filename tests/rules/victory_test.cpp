/*
 * Checks how losses and evacuations become victory points, and what the victory dialog then shows
 * and returns. The tests place units, lower their strength to create losses, and compare ScoreGame
 * or the text that the scripted player logged for VictoryCheck. Whether an Axis unit still stands
 * on the map decides between a plain score with an OK button and an outcome with a choice. Unit
 * positions therefore matter as much as strengths in these cases.
 */
#include "rules/victory.h"

#include <gtest/gtest.h>

#include "support/scripted_player.h"
#include "support/test_game.h"

namespace ostrel {
namespace {

using test::AddUnit;
using test::Entries;
using test::TurnsGame;
using test::UnitSetup;
using Scripted = ostrel::test::ScriptedPlayer;

// A unit that has been reduced from `initial` to `strength`.
int Reduced(Game& g, int16_t nat, int initial, int strength, int col = 5, int row = 5) {
  // The unit is added at its initial strength and weakened afterwards, because the score is taken
  // from the gap between the two values.
  const int n = AddUnit(g, {.nationality = nat, .column = static_cast<int16_t>(col),
                            .row = static_cast<int16_t>(row),
                            .strength = static_cast<int16_t>(initial)});
  g.Units[n].Strength = static_cast<int16_t>(strength);
  return n;
}

// A lost point counts 2 for German, Italian, American and Canadian units and 3 for British ones,
// and the loss doubles when nothing is left: the Italian 8 gives 2 x 8 x 2 = 32. The evacuated
// unit, marked by arrival 99, still pays 4 for its two lost points and earns 6, so its total is 0
// - 4 + 6 = 2.
TEST(VictoryScore, WorkedLosses) {
  struct Case {
    int16_t nationality;
    int initial, strength;
    int16_t arrival;
    int a, e, l;
  } cases[] = {
      {kGerman, 8, 3, 0, 10, 0, 0},   // 2 x 5
      {kItalian, 8, 0, 0, 32, 0, 0},  // eliminated counts twice
      {kBritish, 5, 3, 0, 0, 0, 6},
      {kAmerican, 5, 3, 0, 0, 0, 4},
      {kCanadian, 4, 0, 0, 0, 0, 16},
      {kGerman, 6, 4, 99, 4, 6, 0},  // evacuated
      {kNone, 6, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Game g = TurnsGame();
    const int n = Reduced(g, c.nationality, c.initial, c.strength);
    g.Units[n].ArrivalTurn = c.arrival;
    const VictoryScore s = ScoreGame(g);
    EXPECT_EQ(s.axisLosses, c.a) << c.nationality << " " << c.initial;
    EXPECT_EQ(s.axisEvacuated, c.e);
    EXPECT_EQ(s.alliedLosses, c.l);
    EXPECT_EQ(s.Total(), c.l - c.a + c.e);
  }
}

TEST(VictoryCheck, OnlyTheScoreWhileAxisIsOnTheMap) {
  Game g = TurnsGame();
  Reduced(g, kGerman, 8, 3, 4, 4);
  Reduced(g, kBritish, 10, 0);  // 3 x 20 = 60
  Scripted p;
  p.dialogAnswers = {2};  // even a wrong answer changes nothing
  EXPECT_EQ(VictoryCheck(g, p), VictoryChoice::kContinue);
  ASSERT_EQ(p.log.size(), 1u);
  // The total is 60 - 10 + 0 = 50. A number that is not negative has a blank where the minus sign
  // would stand, and there is no padding to a fixed width.
  EXPECT_EQ(p.log[0],
            "dialog:  Victory Point Total |   Allied Losses       :  60|"
            "   AXIS CP's evacuated :  0|   AXIS Losses         : -10|"
            "   Victory Total       :  50| => 2 ?");
}

struct OutcomeCase {
  int turn, v;
  std::string line6, line7, line8;
};

// The turn and the total decide together: 49 points are an Allied victory in turn 8 but a draw in
// turn 9, while 150 points in turn 8 still go to the Axis. The last rows sit on the edges at 200,
// 100, 99 and 40.
TEST(VictoryCheck, OutcomeTableInItsOrder) {
  const OutcomeCase cases[] = {
      {8, 49, " !!! ALLIED VICTORY !!!", " Operation Citadel canceled to",
       " rush reinforcements west!"},
      {9, 49, " !!! DRAW !!! ", " Both Sides claim a ", " moral victory"},
      {9, 39, "  ALLIED Moral Victory  ", " Objectives achieved ", " with reasonable cost"},
      {8, 150, "  AXIS Moral Victory  ", " Allies lose prestige,", " Drovemark Sack"},
      {10, 200, " !!! AXIS VICTORY !!!", " Allied Forces Crippled, ", " No Invasion of Italy"},
      {10, 100, "  AXIS Moral Victory  ", " Allies lose prestige,", " Drovemark Sack"},
      {10, 99, " !!! DRAW !!! ", " Both Sides claim a ", " moral victory"},
      {10, 40, " !!! DRAW !!! ", " Both Sides claim a ", " moral victory"},
  };
  for (const OutcomeCase& c : cases) {
    Game g = TurnsGame();
    g.Turn = static_cast<int16_t>(c.turn);
    // American losses of v / 2 x 2 (v even) or one British point more.
    Reduced(g, kAmerican, 255, 255 - c.v / 2);
    // Halving drops the odd point, which this pair restores: for 49 the Americans give 24 x 2 =
    // 48, then 3 - 2 adds 1. The Italian stands at (0, 0), so it scores without being on the map.
    if (c.v % 2) Reduced(g, kBritish, 5, 4), Reduced(g, kItalian, 5, 4, 0, 0);  // +3 - 2
    // An AXIS unit in column 0 does not count as on the map.
    Reduced(g, kGerman, 5, 5, 0, 6);
    // Guards the setup itself, so that a wrong total is not mistaken for a wrong outcome.
    ASSERT_EQ(ScoreGame(g).Total(), c.v);
    Scripted p;
    EXPECT_EQ(VictoryCheck(g, p), VictoryChoice::kContinue);
    ASSERT_EQ(p.log.size(), 1u);
    const std::string expected = "dialog:  Victory Point Total |   Allied Losses       : " +
                                 std::string(" ") + std::to_string(ScoreGame(g).alliedLosses);
    EXPECT_EQ(p.log[0].rfind(expected, 0), 0u) << p.log[0];
    const std::string tail = "|   Victory Total       :  " + std::to_string(c.v) + "|" +
                             c.line6 + "|" + c.line7 + "|" + c.line8 + "| => 1 CONTINUE";
    EXPECT_NE(p.log[0].find(tail), std::string::npos) << c.turn << " " << c.v << "\n"
                                                       << p.log[0];
  }
}

// The choice comes back to the caller, asked or given; nothing else is done.
TEST(VictoryCheck, NewGameAndQuitButtons) {
  for (int answer : {2, 3}) {
    for (bool given : {false, true}) {
      // No Axis unit is on the map here, which is what gives answers 2 and 3 a meaning; with one
      // present, answer 2 simply continued.
      Game g = TurnsGame();
      Scripted p;
      p.dialogAnswers = {answer};
      std::optional<int> choice;
      if (given) choice = answer;
      EXPECT_EQ(VictoryCheck(g, p, choice), answer == 2 ? VictoryChoice::kNewGame : VictoryChoice::kQuit);
      // The choice is passed by reference: when it comes in empty, VictoryCheck stores the
      // dialog's answer in it.
      EXPECT_EQ(choice, answer);
      EXPECT_EQ(p.log.size(), given ? 0u : 1u);  // asked only when not given
    }
  }
}

TEST(VictoryCheck, BlockadeFromTurn17) {
  Game g = TurnsGame();
  const int onMap = Reduced(g, kGerman, 8, 8, 3, 3);
  const int rowZero = Reduced(g, kItalian, 6, 6, 3, 0);
  const int waiting = Reduced(g, kGerman, 4, 4, 0, 0);
  const int allied = Reduced(g, kBritish, 5, 5, 4, 4);
  // A unit without a nationality surrenders too, though it scores nowhere.
  const int sideless = Reduced(g, kNone, 3, 3, 6, 6);
  // Both turns run on the same game, so turn 16 must leave the units whole for turn 17 to take.
  for (int turn : {16, 17}) {
    g.Turn = static_cast<int16_t>(turn);
    Scripted p;
    VictoryCheck(g, p);
    if (turn == 16) {
      EXPECT_TRUE(p.messages.empty());
      EXPECT_EQ(g.Units[onMap].Strength, 8);
      continue;
    }
    ASSERT_EQ(p.messages.size(), 1u);
    EXPECT_EQ(p.messages[0], "Allied Navy blockades Messina |remaining Axis units surrender!");
    EXPECT_EQ(g.Units[onMap].Strength, 0);
    // A unit needs both a column and a row above 0 to be caught by the blockade; this one has row
    // 0 and keeps its strength.
    EXPECT_EQ(g.Units[rowZero].Strength, 6);
    EXPECT_EQ(g.Units[waiting].Strength, 4);
    EXPECT_EQ(g.Units[allied].Strength, 5);
    EXPECT_EQ(g.Units[sideless].Strength, 0);
    // Eliminated counts twice, but the units still stand: the game goes on.
    EXPECT_EQ(ScoreGame(g).axisLosses, 32);
    ASSERT_EQ(Entries(p, "dialog:").size(), 1u);
    EXPECT_NE(p.log.back().find("| => 1   OK  "), std::string::npos) << p.log.back();
    EXPECT_EQ(g.Units[onMap].Column, 3);
  }
}

}  // namespace
}  // namespace ostrel
