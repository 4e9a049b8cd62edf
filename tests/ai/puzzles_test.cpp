// Positions that show whether the computer player decides soundly: it
// takes a high-odds attack on a unit that cannot retreat, declines a
// hopeless one, closes the gap next to a threatened city, holds a city it
// can hold, and gets units out before the blockade.
#include <gtest/gtest.h>

#include <algorithm>

#include "ai_puzzle.h"

namespace ostrel {
namespace {

using test::AiPuzzle;

bool Logged(const std::vector<std::string>& lines, const std::string& part) {
  return std::any_of(lines.begin(), lines.end(),
                     [&](const std::string& l) { return l.find(part) != std::string::npos; });
}

TEST(AiPuzzles, TakesAHighOddsAttackOnAUnitThatCannotRetreat) {
  AiPuzzle p(9, 7);
  // A British battalion at (4, 3) with German units on three sides: their
  // zones close the other three.
  const int target = p.Unit(kBritish, kInf, 4, 3, 3, "51", 4);
  p.Unit(kGerman, kTank, 4, 2, 6, "PZ", 6);
  p.Unit(kGerman, kMech, 5, 3, 5, "PZ", 6);
  p.Unit(kGerman, kInf, 3, 3, 4, "", 4);
  p.Begin(kAxis, 5);
  const auto moves = p.PlayPhase(kAxis);
  EXPECT_TRUE(p.Declared(target));
  EXPECT_TRUE(Logged(moves, "AXIS attack 0503 from")) << moves.size();
  ASSERT_EQ(p.game.Phase, 3);
  const auto combat = p.PlayPhase(kAxis);
  EXPECT_TRUE(Logged(combat, "AXIS resolve 0503"));
  EXPECT_LT(p.game.Units[target].Strength, 3);
}

TEST(AiPuzzles, DeclinesAHopelessAttack) {
  AiPuzzle p(9, 7);
  p.f.Terrain(4, 3, kMountain);
  const int a = p.Unit(kAmerican, kInf, 4, 3, 4, "1", 4);
  p.Unit(kAmerican, kInf, 4, 3, 4, "1", 4);
  p.Unit(kAmerican, kInf, 4, 3, 4, "1", 4);
  p.Unit(kItalian, kInf, 4, 2, 3, "16", 4);
  p.Unit(kItalian, kInf, 5, 2, 3, "16", 4);
  p.Begin(kAxis, 5);
  const auto lines = p.PlayPhase(kAxis);
  EXPECT_FALSE(p.Declared(a));
  EXPECT_FALSE(Logged(lines, "attack"));
}

TEST(AiPuzzles, FillsTheGapInItsLineNextToAThreatenedCity) {
  AiPuzzle p(9, 7);
  p.SeaOverFixedPlaces();
  p.f.Terrain(4, 2, kCity);
  p.Unit(kItalian, kInf, 4, 2, 3, "16", 4);  // the garrison
  p.Unit(kItalian, kInf, 3, 3, 3, "16", 4);  // the line, with a gap at (4, 3)
  p.Unit(kItalian, kInf, 5, 3, 3, "16", 4);
  p.Unit(kItalian, kInf, 4, 0, 3, "16", 4);  // a reserve behind the city
  p.Unit(kAmerican, kInf, 4, 5, 3, "1", 4);
  p.Unit(kAmerican, kInf, 4, 5, 3, "1", 4);
  p.Begin(kAxis, 5);
  p.PlayPhase(kAxis);
  EXPECT_TRUE(p.Occupied(4, 3));
  EXPECT_TRUE(p.Occupied(4, 2));
}

TEST(AiPuzzles, NeverLeavesAThreatenedCityEmptyWhenAUnitCanHoldIt) {
  struct Case {
    const char* name;
    int column, row;  // where the German battalion starts
  };
  for (const Case& c : {Case{"in the city", 4, 2}, Case{"behind it", 4, 0}}) {
    AiPuzzle p(9, 7);
    p.SeaOverFixedPlaces();
    p.f.Terrain(4, 2, kCity);
    p.Unit(kGerman, kInf, c.column, c.row, 4, "", 4);
    // A weak enemy to tempt it out, a strong one to threaten the city.
    p.Unit(kAmerican, kInf, 1, 4, 1, "", 4);
    p.Unit(kAmerican, kInf, 5, 5, 4, "1", 4);
    p.Unit(kAmerican, kInf, 5, 5, 4, "1", 4);
    p.Begin(kAxis, 5);
    p.PlayPhase(kAxis);
    EXPECT_TRUE(p.Occupied(4, 2)) << c.name;
  }
}

// Filling a gap is worth something, but not a unit the enemy waiting
// there would all but destroy: a weak tank left alone in open ground next
// to three enemy tanks is a free kill (exploitation moves included).
TEST(AiPuzzles, LeavesNoUnitWhereTheEnemyWouldAllButDestroyIt) {
  for (int phase : {kPhaseMovement, kPhaseExploitation}) {
    AiPuzzle p(9, 7);
    p.SeaOverFixedPlaces();
    p.f.Terrain(4, 2, kCity);
    p.f.Terrain(8, 0, kEvacuate);  // the tank could still get away
    p.Unit(kItalian, kInf, 4, 2, 3, "16", 4);  // the garrison
    p.Unit(kItalian, kInf, 3, 3, 3, "16", 4);  // the line, with a gap at (4, 3)
    p.Unit(kItalian, kInf, 5, 3, 3, "16", 4);
    const int tank = p.Unit(kGerman, kTank, 4, 0, 2, "PZ", 6);  // weak, behind the city
    for (int i = 0; i < 3; ++i) p.Unit(kBritish, kTank, 4, 5, 4, "4A", 6);
    p.Begin(kAxis, 5);
    p.game.Phase = int16_t(phase);
    p.PlayPhase(kAxis);
    const UnitRecord& t = p.game.Units[tank];
    EXPECT_FALSE(t.Column == 4 && t.Row == 3) << "phase " << phase;
  }
}

TEST(AiPuzzles, EvacuatesWhatItCanStillSaveBeforeTheBlockade) {
  AiPuzzle p(9, 7);
  p.f.Terrain(8, 1, kEvacuate);
  const int near = p.Unit(kGerman, kMech, 6, 1, 5, "PZ", 6);
  const int coastal = p.Unit(kItalian, kCost, 7, 1, 2, "20C", 2);
  p.Unit(kAmerican, kInf, 1, 5, 4, "1", 4);
  p.Begin(kAxis, 16);
  const auto lines = p.PlayPhase(kAxis);
  EXPECT_FALSE(p.game.Units[near].OnMap());
  EXPECT_EQ(p.game.Units[near].ArrivalTurn, 99);
  EXPECT_TRUE(Logged(lines, "AXIS evacuate"));
  // A coastal defence unit cannot pay for the Evacuate hex: it stays.
  EXPECT_TRUE(p.game.Units[coastal].OnMap());
}

// A few turns before the blockade, with the enemy closing in, the units
// that can reach the Evacuate hex leave now rather than wait for the last
// phase, when the way may be cut; a beginner leaves late.
TEST(AiPuzzles, LeavesEarlyWhileTheWayToTheExitsIsOpen) {
  struct Case {
    const char* kind;
    int turn;
    bool leaves;
  };
  for (const Case& c : {Case{"normal", 13, true}, Case{"normal", 14, true}, Case{"hard", 14, true},
                        Case{"easy", 14, false}}) {
    AiPuzzle p(9, 7);
    p.SeaOverFixedPlaces();
    p.f.Terrain(8, 1, kEvacuate);
    const std::vector<int> near{p.Unit(kGerman, kMech, 6, 1, 5, "PZ", 6),
                                p.Unit(kGerman, kTank, 6, 2, 6, "PZ", 6),
                                p.Unit(kItalian, kInf, 7, 1, 3, "16", 4)};
    for (int i = 0; i < 2; ++i) p.Unit(kBritish, kInf, 3, 2, 4, "51", 4);
    p.Begin(kAxis, c.turn);
    p.PlayPhase(kAxis, c.kind);
    for (int u : near)
      EXPECT_EQ(p.game.Units[u].ArrivalTurn == 99, c.leaves) << c.kind << " turn " << c.turn << " unit " << u;
  }
}

// A beginner goes for the enemy with the units that are not leaving, rather
// than wander among hexes that look alike.
TEST(AiPuzzles, ABeginnerGoesForTheEnemy) {
  AiPuzzle p(16, 7);
  p.SeaOverFixedPlaces();
  const int tank = p.Unit(kGerman, kTank, 0, 3, 6, "PZ", 6);
  p.Unit(kAmerican, kInf, 15, 3, 1, "1", 4);  // out of reach of an attack
  p.Begin(kAxis, 3);
  p.PlayPhase(kAxis, "easy");
  EXPECT_GE(p.game.Units[tank].Column, 5);
}

}  // namespace
}  // namespace ostrel
