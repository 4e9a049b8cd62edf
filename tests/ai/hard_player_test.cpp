// The hard level: its look-ahead weighs several plans, plays the same
// phase for the same seed, and never rolls the game's dice.
#include <gtest/gtest.h>

#include "ai/lookahead/hard_player.h"
#include "support/ai_game.h"

namespace ostrel {
namespace {

struct Phase {
  std::vector<std::string> lines;
  std::vector<HardPlayer::Weighed> weighed;
  uint64_t draws = 0;
};

Phase PlayMovement(Game game, int side) {
  test::HeadlessScreen screen;
  HardPlayer hard(side, 11);
  Phase out;
  for (int i = 0; i < 2000 && game.Phase == kPhaseMovement && game.SideToMove == side; ++i)
    out.lines.push_back(hard.Step(game, screen).line);
  out.weighed = hard.LastWeighing();
  out.draws = game.dice.Draws();
  return out;
}

TEST(HardPlayer, WeighsPlansAloneAndTheSameEachTime) {
  if (!test::BundledScenarioPlaced()) GTEST_SKIP() << "bundled scenario not built";
  Game game;
  ASSERT_TRUE(test::LoadBundledGame(game, 11));
  ASSERT_EQ(game.Phase, kPhaseMovement);
  const uint64_t draws = game.dice.Draws();
  const Phase first = PlayMovement(game, kAxis);
  ASSERT_GE(first.weighed.size(), 3u);
  EXPECT_EQ(first.weighed[0].name, "plan");
  EXPECT_GT(first.lines.size(), 10u);
  EXPECT_EQ(first.draws, draws);
  const Phase again = PlayMovement(game, kAxis);
  EXPECT_EQ(first.lines, again.lines);
  for (size_t i = 0; i < first.weighed.size() && i < again.weighed.size(); ++i)
    EXPECT_EQ(first.weighed[i].value, again.weighed[i].value);
}

}  // namespace
}  // namespace ostrel
