// The game as a side assumes it: the enemy's stand-ins fight as the real
// units would, earning the divisional bonus when three of one nationality
// attack together (each a division of its own, they never did, and the
// look-ahead met a weaker enemy than the real one).
#include <gtest/gtest.h>

#include <map>

#include "ai/lookahead/view_copy.h"
#include "ai/quiet_player.h"
#include "rules/combat_gather.h"
#include "rules/stacks.h"
#include "support/ai_game.h"

namespace ostrel {
namespace {

TEST(ViewCopy, StandInsOfOneNationalityEarnTheDivisionalBonus) {
  if (!test::BundledScenarioPlaced()) GTEST_SKIP() << "bundled scenario not built";
  Game game;
  ASSERT_TRUE(test::LoadBundledGame(game, 5));
  const Game copy = ViewCopy(game, kAxis, SightMemory{});
  std::map<int, std::vector<int>> byNation;
  for (int n = 1; n <= copy.UnitCount; ++n)
    if (UnitSide(copy, n) == kAllied && copy.Units[n].OnMap() && copy.Units[n].Designation[0] == '?')
      byNation[copy.Units[n].Nationality].push_back(n);
  bool checked = false;
  for (const auto& [nation, units] : byNation) {
    if (units.size() < 3) continue;
    CombatForces f;
    f.attackers = {units[0], units[1], units[2]};
    QuietPlayer quiet;
    EXPECT_EQ(DivisionalBonus(copy, quiet, f), 6) << "nationality " << nation;
    checked = true;
  }
  EXPECT_TRUE(checked);
}

}  // namespace
}  // namespace ostrel
