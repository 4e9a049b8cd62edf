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

// The AXIS turn 1 played by one hard player up to the end of its
// Exploitation phase: what that phase did and weighed.
Phase PlayToExploitationEnd(Game game) {
  test::HeadlessScreen screen;
  HardPlayer hard(kAxis, 11);
  for (int i = 0; i < 5000 && game.Phase < kPhaseExploitation; ++i) hard.Step(game, screen);
  Phase out;
  out.draws = game.dice.Draws();
  for (int i = 0; i < 2000 && game.Phase == kPhaseExploitation && game.SideToMove == kAxis; ++i)
    out.lines.push_back(hard.Step(game, screen).line);
  out.weighed = hard.LastWeighing();
  out.draws = game.dice.Draws() - out.draws;
  return out;
}

// The moves after a won combat are weighed too, staying put among them (an
// exploitation move into the open next to the enemy's tanks loses the
// unit), and the look-ahead rolls none of the game's dice.
TEST(HardPlayer, WeighsTheExploitationMovesToo) {
  if (!test::BundledScenarioPlaced()) GTEST_SKIP() << "bundled scenario not built";
  Game game;
  ASSERT_TRUE(test::LoadBundledGame(game, 11));
  const Phase first = PlayToExploitationEnd(game);
  ASSERT_GE(first.weighed.size(), 2u);
  EXPECT_EQ(first.weighed.front().name, "plan");
  EXPECT_EQ(first.weighed.back().name, "stay");
  EXPECT_EQ(first.draws, 0u);
  const Phase again = PlayToExploitationEnd(game);
  EXPECT_EQ(first.lines, again.lines);
}

}  // namespace
}  // namespace ostrel
