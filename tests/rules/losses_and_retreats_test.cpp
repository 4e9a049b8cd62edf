/*
 * Tests how a combat loss is shared among a force and how a beaten unit picks the hex it falls
 * back to. ApplyLosses takes points off units drawn by the dice, which the tests queue, and clears
 * the caller's loss count. RetreatOneHex scores the neighbouring hexes, breaks ties and moves the
 * unit, or charges it strength when no hex is open.
 */
#include <gtest/gtest.h>

#include "rules/losses.h"
#include "rules/retreat.h"
#include "support/map_fixture.h"
#include "support/scripted_player.h"

namespace ostrel {
namespace {

using test::MapFixture;
using test::ScriptedPlayer;

TEST(ApplyLosses, PointByPointAtRandomAndReported) {
  MapFixture f(6, 4);
  const int a = f.AddUnit(kGerman, kInf, 2, 1, 2, 0, "15");  // "15 " keeps its trailing blank
  const int b = f.AddUnit(kGerman, kTank, 2, 1, 1);
  ScriptedPlayer p;
  // Each draw is an index into the force: 0 takes a from 2 to 1, 1 takes b to 0, 0 takes a to 0.
  // The report adds up the points per unit.
  f.game.dice.Queue({0, 1, 0});
  int loss = 3;  // equal to the force's total
  ApplyLosses(f.game, p, loss, {a, b});
  EXPECT_EQ(loss, 0);
  EXPECT_TRUE(f.game.dice.QueueEmpty());
  EXPECT_EQ(p.messages, (std::vector<std::string>{"Unit 1/15  2 CP Lost|Unit 2/ 1 CP Lost|"}));
  EXPECT_FALSE(f.game.Units[a].OnMap());
  EXPECT_FALSE(f.game.Units[b].OnMap());
}

TEST(ApplyLosses, UnitsAlreadyAtZeroAreDrawnAgain) {
  MapFixture f(6, 4);
  const int a = f.AddUnit(kBritish, kInf, 2, 1, 0);
  const int b = f.AddUnit(kBritish, kInf, 2, 1, 3);
  ScriptedPlayer p;
  // The first two draws hit a, which has no strength left, so they cost nothing and are repeated;
  // the third takes b from 3 to 2.
  f.game.dice.Queue({0, 0, 1});
  int loss = 1;
  ApplyLosses(f.game, p, loss, {a, b});
  EXPECT_EQ(f.game.Units[b].Strength, 2);
  EXPECT_TRUE(f.game.Units[b].OnMap());
  EXPECT_TRUE(f.game.dice.QueueEmpty());
  EXPECT_EQ(p.messages, (std::vector<std::string>{"Unit 2/ 1 CP Lost|"}));
}

TEST(ApplyLosses, MoreThanTheTotalWipesTheForceOut) {
  for (int16_t nationality : {kGerman, kItalian, kAmerican}) {
    MapFixture f(6, 4);
    const int a = f.AddUnit(nationality, kInf, 2, 1, 2);
    const int b = f.AddUnit(nationality, kInf, 3, 1, 1);
    ScriptedPlayer p;
    // One more than the total of 2 + 1; a loss equal to the total still goes point by point.
    int loss = 4;
    ApplyLosses(f.game, p, loss, {a, b});
    EXPECT_EQ(loss, 0);
    EXPECT_EQ(p.messages, (std::vector<std::string>{nationality == kAmerican
                                                        ? "Allied Force Wiped Out!"
                                                        : "AXIS Force Wiped Out!"}));
    for (int k : {a, b}) {
      EXPECT_FALSE(f.game.Units[k].OnMap());
      EXPECT_EQ(f.game.Units[k].Strength, 0);
    }
  }
}

TEST(ApplyLosses, NoLossOrNoForceShowsNothing) {
  MapFixture f(6, 4);
  const int a = f.AddUnit(kGerman, kInf, 2, 1, 2);
  ScriptedPlayer p;
  for (int start : {0, -2}) {
    int loss = start;
    ApplyLosses(f.game, p, loss, {a});
    EXPECT_EQ(loss, 0);
  }
  int loss = 3;
  ApplyLosses(f.game, p, loss, {});
  EXPECT_TRUE(p.log.empty());
  EXPECT_EQ(f.game.Units[a].Strength, 2);
}

// The defender at (3, 2), an odd column: its neighbours by direction are
// 1 (3,1), 2 (4,2), 3 (4,3), 4 (3,3), 5 (2,3), 6 (2,2).
class RetreatTest : public ::testing::Test {
 protected:
  MapFixture f{7, 5};
  ScriptedPlayer p;
  std::pair<int, int> At(int unit) const {
    return {f.game.Units[unit].Column, f.game.Units[unit].Row};
  }
};

TEST_F(RetreatTest, SurroundedPaysTwoOrIsEliminated) {
  // (0, 1): off the map on the left; sea above, volcano below, enemies right.
  f.Paint({"~......", "......", "V......"});
  const int u = f.AddUnit(kGerman, kInf, 0, 1, 3);
  f.AddUnit(kBritish, kInf, 1, 0, 2);
  f.AddUnit(kBritish, kInf, 1, 1, 2);
  // Costs 2 of the 3 points and the unit stays; the second call finds 1 left, which cannot cover
  // another 2, so the unit leaves the map.
  RetreatOneHex(f.game, p, u, 0, 1);
  EXPECT_EQ(At(u), (std::pair<int, int>{0, 1}));
  EXPECT_EQ(f.game.Units[u].Strength, 1);
  RetreatOneHex(f.game, p, u, 0, 1);
  EXPECT_FALSE(f.game.Units[u].OnMap());
  EXPECT_EQ(f.game.Units[u].Strength, 0);
  EXPECT_EQ(p.messages, (std::vector<std::string>{"No where to retreat 1/|2 extra CP Lost",
                                                  "Extra loss eliminates 1/"}));
  EXPECT_EQ(f.game.StackMap(0, 1), 0);
}

TEST_F(RetreatTest, NeverIntoTheCombatHexSeaEvacuateVolcanoOrEnemy) {
  // With (3, 1) ruled out and an enemy in (2, 3), just (2, 2) is left. It is taken although it
  // touches that enemy.
  f.Terrain(4, 2, kOcean).Terrain(4, 3, kEvacuate).Terrain(3, 3, kVolcano);
  const int u = f.AddUnit(kGerman, kInf, 3, 2, 3);
  f.AddUnit(kBritish, kInf, 2, 3, 2);
  RetreatOneHex(f.game, p, u, 3, 1);  // second step: it came from (3, 1)
  EXPECT_EQ(At(u), (std::pair<int, int>{2, 2}));
  EXPECT_TRUE(p.messages.empty());
  EXPECT_EQ(f.game.TopUnitMap(2, 2), u);
}

TEST_F(RetreatTest, AwayFromEnemiesFirstThenTheEarlierDirection) {
  const int u = f.AddUnit(kGerman, kInf, 3, 2, 3);
  // That leaves (4, 3), (3, 3) and (2, 3) level; they are directions 3, 4 and 5, so 3 wins.
  f.AddUnit(kBritish, kInf, 3, 1, 2);  // next to (4,2) and (2,2): those score 4
  RetreatOneHex(f.game, p, u, 3, 2);
  EXPECT_EQ(At(u), (std::pair<int, int>{4, 3}));
}

TEST_F(RetreatTest, ACrowdedHexCountsOneLess) {
  const int u = f.AddUnit(kGerman, kInf, 3, 2, 3);
  f.AddUnit(kBritish, kInf, 3, 1, 2);
  // Three units make (4, 3) crowded, so it drops below (3, 3), the next direction.
  for (int i = 0; i < 3; ++i) f.AddUnit(kGerman, kInf, 4, 3, 1);
  RetreatOneHex(f.game, p, u, 3, 2);
  EXPECT_EQ(At(u), (std::pair<int, int>{3, 3}));
}

TEST_F(RetreatTest, TiesGoNearerToSupplyThenToTheCheaperHexside) {
  {
    MapFixture g(7, 5);
    // The town is British supply. Direction order alone would pick (4, 3), so this shows that
    // distance to supply comes first.
    g.Terrain(0, 4, kTown).Control(0, 4, 1);
    const int u = g.AddUnit(kBritish, kInf, 3, 2, 3);
    g.AddUnit(kGerman, kInf, 3, 1, 2);
    RetreatOneHex(g.game, p, u, 3, 2);
    EXPECT_EQ(g.game.Units[u].Column, 2);  // (2, 3) is 2 from the town, (4, 3) 4
    EXPECT_EQ(g.game.Units[u].Row, 3);
  }
  {
    MapFixture g(7, 5);
    // The hill makes (4, 3) cost 3 against 1 for (3, 3) and (2, 3), which tie again and go to the
    // earlier direction.
    g.Terrain(4, 3, kHill);
    const int u = g.AddUnit(kBritish, kInf, 3, 2, 3);
    g.AddUnit(kGerman, kInf, 3, 1, 2);
    RetreatOneHex(g.game, p, u, 3, 2);
    EXPECT_EQ(g.game.Units[u].Column, 3);  // no supply anywhere: the clear hexside
    EXPECT_EQ(g.game.Units[u].Row, 3);
  }
}

TEST_F(RetreatTest, OwnControlledHexInTheEnemyZoneIsALastResort) {
  // Sea closes the three lower hexes and the enemy fills (3, 1), leaving a choice between two
  // hexes beside that enemy.
  f.Terrain(4, 3, kOcean).Terrain(3, 3, kOcean).Terrain(2, 3, kOcean);
  const int u = f.AddUnit(kBritish, kInf, 3, 2, 3);
  f.AddUnit(kGerman, kInf, 3, 1, 2);     // zone over (4,2) and (2,2)
  f.AddUnit(kBritish, kInf, 4, 2, 1);    // (4,2) stays ALLIED: score 2
  f.AddUnit(kBritish, kInf, 4, 2, 1);
  RetreatOneHex(f.game, p, u, 3, 2);      // (2,2) AXIS in the zone: 0
  EXPECT_EQ(At(u), (std::pair<int, int>{4, 2}));
  EXPECT_EQ(f.game.ControlMap(4, 2), 1);
}

}  // namespace
}  // namespace ostrel
