// Whole games of the computer player on the bundled scenario: it plays by
// the rules' entry points to the end without a stalled phase, and the same
// seed gives the same game.
#include <gtest/gtest.h>

#include "ai/side_controller.h"
#include "support/ai_game.h"

namespace ostrel {
namespace {

using test::GameResult;
using test::LoadBundledGame;
using test::PlayGame;

struct Played {
  GameResult result;
  Game game;
};

Played Play(const std::string& axis, const std::string& allied, uint32_t seed, int turns) {
  Played p;
  if (!LoadBundledGame(p.game, seed)) return p;
  auto a = MakeSideController(axis, kAxis, seed);
  auto b = MakeSideController(allied, kAllied, seed);
  p.result = PlayGame(p.game, *a, *b, turns, true);
  return p;
}

TEST(ComputerGames, TheSameSeedPlaysTheSameGame) {
  if (!test::BundledScenarioPlaced()) GTEST_SKIP() << "bundled scenario not built";
  const Played first = Play("ai", "ai", 7, 12), second = Play("ai", "ai", 7, 12);
  ASSERT_FALSE(first.result.log.empty());
  EXPECT_EQ(first.result.log, second.result.log);
  for (int n = 1; n <= first.game.UnitCount; ++n) EXPECT_EQ(first.game.Units[n], second.game.Units[n]);
  EXPECT_EQ(first.game.ControlMap, second.game.ControlMap);
  EXPECT_EQ(first.game.AlliedSupply, second.game.AlliedSupply);
  // Its own stream: the dice rolled the same numbers in both games.
  Played third = Play("ai", "ai", 8, 12);
  EXPECT_NE(first.result.log, third.result.log);
}

TEST(ComputerGames, ANewGameIsPlayedAsByAFreshController) {
  if (!test::BundledScenarioPlaced()) GTEST_SKIP() << "bundled scenario not built";
  auto axis = MakeSideController("ai", kAxis, 3);
  auto allied = MakeSideController("pass", kAllied, 3);
  Game first, second;
  ASSERT_TRUE(LoadBundledGame(first, 3));
  PlayGame(first, *axis, *allied, 16, false);
  // The same controller, a new game: nothing of the old one carries over
  // (the units it had sent to the exits, its random stream).
  ASSERT_TRUE(LoadBundledGame(second, 3));
  const GameResult again = PlayGame(second, *axis, *allied, 6, true);
  EXPECT_EQ(again.log, Play("ai", "pass", 3, 6).result.log);
}

TEST(ComputerGames, AxisWinsOnPointsAgainstAPassingAllied) {
  if (!test::BundledScenarioPlaced()) GTEST_SKIP() << "bundled scenario not built";
  for (uint32_t seed : {1u, 2u}) {
    const Played p = Play("ai", "pass", seed, 30);
    EXPECT_GT(p.result.victoryTotal, 99) << "seed " << seed;
    for (const std::string& line : p.result.log) EXPECT_EQ(line.find("refused"), std::string::npos) << line;
  }
}

}  // namespace
}  // namespace ostrel
