/*
 * Checks when a click on a stack has to ask which unit is meant, and when it may settle the matter
 * itself. Each test sets up units on a MovementMap, whose player supplies scripted answers and
 * counts the choosers opened. StackAlike compares the units UnitsOnHex finds, and ChooseFromStack
 * either returns a unit directly or asks the player. The last tests cover position (0, 0) and
 * posture values without a name.
 */
#include "rules/stack_choice.h"

#include <gtest/gtest.h>

#include "movement_fixture.h"
#include "rules/posture.h"

namespace ostrel {
namespace {

using test::MovementMap;

// Two units on a hex: which differences make the chooser appear.
TEST(StackChoice, AlikeIsStrengthMovesDivisionAndTarget) {
  struct Case {
    const char* what;
    void (*change)(Game&, int);
    bool alike;
  } cases[] = {
      {"nothing", [](Game&, int) {}, true},
      {"strength", [](Game& g, int n) { g.Units[n].Strength = 9; }, false},
      {"moves", [](Game& g, int n) { g.Units[n].MovesLeft = 1; }, false},
      {"division", [](Game& g, int n) { g.Units[n].Division = {' ', '4', '5'}; }, false},
      {"target", [](Game& g, int n) { g.AttackOrders[n][1] = 405; }, false},
      {"direction only", [](Game& g, int n) { g.AttackOrders[n][2] = 3; }, true},
      {"type and posture", [](Game& g, int n) { g.Units[n].UnitType = kTank; g.Units[n].Posture = 0; }, true},
  };
  for (const Case& c : cases) {
    // Only the two low bits count as Shift, so 4 must behave exactly like 0.
    for (int shift : {0, 1, 2, 4}) {
      MovementMap m;
      const int a = m.AddUnit(kGerman, kInf, 3, 3, 4, 4, " 15");
      const int b = m.AddUnit(kGerman, kInf, 3, 3, 4, 4, " 15");
      m.AddUnit(kGerman, kInf, 3, 4, 1, 1);  // elsewhere: not in the list
      c.change(m.game, b);
      m.player.shift = shift;
      m.player.stackAnswers = {b};
      // An unlike pair always asks, an alike pair only with Shift. Without a chooser the result is
      // a, although b was passed in.
      const bool shown = !c.alike || (shift & 3) != 0;
      EXPECT_EQ(StackAlike(m.game, UnitsOnHex(m.game, 3, 3)), c.alike) << c.what;
      EXPECT_EQ(ChooseFromStack(m.game, m.player, 2, b, (shift & 3) != 0), shown ? b : a) << c.what << " " << shift;
      EXPECT_EQ(m.player.choosers, shown ? 1 : 0) << c.what << " " << shift;
    }
  }
}

// Units off the map all stand at (0, 0): that hex is never a stack of them.
TEST(StackChoice, OffMapUnitsAreNoStack) {
  MovementMap m;
  const int a = m.AddUnit(kGerman, kInf, 0, 0, 4, 4);
  m.AddUnit(kGerman, kInf, 0, 0, 4, 4);
  EXPECT_TRUE(UnitsOnHex(m.game, 0, 0).empty());
  EXPECT_EQ(ChooseFromStack(m.game, m.player, 2, a, false), -1);
  m.Refresh();
  m.Click(1, 0, 0);
  EXPECT_EQ(m.game.SelectedUnit, 0);
  EXPECT_EQ(m.player.choosers, 0);
}

TEST(StackChoice, PostureOutsideTheNamesChangesNothing) {
  MovementMap m;
  const int a = m.AddUnit(kGerman, kInf, 3, 3, 4, 4);
  // Unit 0 gets a usable posture, 1, and must still keep its default record.
  for (int p : {-1, 4, 99}) ApplyPostureToHex(m.game, a, p);
  ApplyPostureToHex(m.game, 0, 1);
  EXPECT_EQ(m.U(a).Posture, 3);
  EXPECT_EQ(m.game.Units[0], UnitRecord{});
}

}  // namespace
}  // namespace ostrel
