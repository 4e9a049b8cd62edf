// The odds estimate as a player meets it: a unit selected, the pointer on
// an enemy hex next to it, the line under the hex information; gone when
// the pointer moves to a hex it could not attack.
#include <gtest/gtest.h>

#include "base/text_util.h"
#include "e2e/play.h"
#include "rules/hex_adjacency.h"
#include "rules/odds_estimate.h"
#include "support/kit_fixture.h"
#include "support/script_kit.h"

namespace ostrel {
namespace {

using test::Robot;
using namespace test::play;

std::string MoveTo(const Game& g, const ScreenState& v, Hex h) {
  const ScreenPoint p = Centre(g, v, h.first, h.second);
  return "move " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n" + kBeat;
}

TEST(OddsLine, ShownOnAnEnemyHexTheSelectedUnitCouldAttack) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  Robot robot("oddsline");
  int unit = 0;
  Hex enemy{-1, -1}, away{-1, -1};
  std::string expected;
  robot.Then(Start()).Then([&](Game& g, const ScreenState& v) {
    // An AXIS unit alone in its hex with an ALLIED hex next to it.
    for (int n = 1; n <= g.UnitCount && !unit; ++n) {
      const UnitRecord& u = g.Units[n];
      if (UnitSide(g, n) != kAxis || !u.OnMap() || UnitsAt(g, u.Column, u.Row).size() != 1) continue;
      for (int c = 0; c < g.MapColumns && !unit; ++c)
        for (int r = 0; r < g.MapRows && !unit; ++r)
          if (HexesAdjacent(u.Column, u.Row, c, r) && g.TopUnitMap(c, r) != 0 &&
              UnitSide(g, g.TopUnitMap(c, r)) == kAllied) {
            unit = n;
            enemy = {c, r};
          }
    }
    EXPECT_NE(unit, 0) << "no AXIS unit next to an ALLIED one at the start";
    return unit ? Look(g, v, enemy.first, enemy.second) : "";
  });
  robot.Then([&](Game& g, const ScreenState& v) { return unit ? PickText(g, v, unit) : ""; });
  robot.Then([&](Game& g, const ScreenState& v) {
    if (!unit) return std::string();
    EXPECT_EQ(g.SelectedUnit, unit);
    const auto e = EstimateOdds(g, unit, enemy.first, enemy.second);
    EXPECT_TRUE(e.has_value());
    if (e) expected = OddsEstimateText(*e);
    // A hex of its own side's, or an empty one, next to it: no estimate.
    for (int c = 0; c < g.MapColumns && away.first < 0; ++c)
      for (int r = 0; r < g.MapRows && away.first < 0; ++r)
        if (Visible(g, v, c, r) && g.TopUnitMap(c, r) == 0 && Hex{c, r} != At(g, unit)) away = {c, r};
    return MoveTo(g, v, enemy) + "shot odds.bmp\n" + MoveTo(g, v, away) + "shot away.bmp\n";
  });
  ASSERT_EQ(robot.Run(), 0);
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(expected.rfind("vs [", 0), 0u) << expected;
  EXPECT_TRUE(test::ShowsText(LoadShot(robot, "odds.bmp"), 0, 88, FitWidth(expected, 40), 3, 0))
      << expected;
  EXPECT_TRUE(test::ShowsText(LoadShot(robot, "away.bmp"), 0, 88, std::string(40, ' '), 3, 0));
}

// The Probe/Attack/Assault question: while it is up, the odds the attack
// faces stand where the odds estimate stood, and the question's own text is
// as ever.
TEST(OddsLine, TheOddsStandByTheCombatQuestion) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  Robot robot("combatodds");
  auto unit = std::make_shared<int>(0);
  auto enemy = std::make_shared<Hex>(-1, -1);
  robot.Then(Start()).Then([=](Game& g, const ScreenState& v) {
    for (int n = 1; n <= g.UnitCount && !*unit; ++n) {
      const UnitRecord& u = g.Units[n];
      if (UnitSide(g, n) != kAxis || !u.OnMap() || UnitsAt(g, u.Column, u.Row).size() != 1) continue;
      for (int c = 0; c < g.MapColumns && !*unit; ++c)
        for (int r = 0; r < g.MapRows && !*unit; ++r)
          if (HexesAdjacent(u.Column, u.Row, c, r) && g.TopUnitMap(c, r) != 0 &&
              UnitSide(g, g.TopUnitMap(c, r)) == kAllied) {
            *unit = n;
            *enemy = {c, r};
          }
    }
    EXPECT_NE(*unit, 0);
    return *unit ? Look(g, v, enemy->first, enemy->second) : "";
  });
  robot.Then([=](Game& g, const ScreenState& v) { return *unit ? PickText(g, v, *unit) : ""; });
  robot.Then([=](Game& g, const ScreenState& v) { return *unit ? Click(g, v, enemy->first, enemy->second) : ""; });
  // The Movement phase ends ("No units have Moved": PROCEED), then the hex
  // under attack is clicked and the question comes up.
  robot.Then([=](Game& g, const ScreenState&) {
    EXPECT_GT(g.AttackOrders[size_t(*unit)][2], 0) << "no attack declared";
    return Keys({"F2", "Space", "Enter"});
  });
  robot.Then([=](Game& g, const ScreenState& v) {
    EXPECT_EQ(g.Phase, kPhaseCombat);
    return Look(g, v, enemy->first, enemy->second);
  });
  robot.Then([=](Game& g, const ScreenState& v) {
    return Click(g, v, enemy->first, enemy->second) + "shot question.bmp\n" + Keys({"Enter"});
  });
  ASSERT_EQ(robot.Run(), 0);
  const Page shot = LoadShot(robot, "question.bmp");
  std::string shown;  // the line under the hex information, read back
  for (int k = 0; k < 40; ++k) {
    bool found = false;
    for (char ch = ' '; ch <= '~' && !found; ++ch)
      if (test::ShowsText(shot, 8 * k, 88, std::string(1, ch), 3, 0)) {
        shown += ch;
        found = true;
      }
    if (!found) shown += '#';
  }
  EXPECT_EQ(shown.rfind("Odds ", 0), 0u) << shown;
  EXPECT_NE(shown.find(", Assault "), std::string::npos) << shown;
  const auto log = robot.Log();
  EXPECT_TRUE(InOrder(log, {"dialog:  Do you wish to Assault or Probe?|   Assault: +1-2 column shifts|",
                            "message: Final Combat Odds "}));
}

}  // namespace
}  // namespace ostrel
