// The dice roll the same for a seed whatever the standard library: the
// desktop's (g++'s library) std::uniform_int_distribution values, which the
// saved recordings and turn files were made with, also in the browser build.
#include <gtest/gtest.h>

#include <random>

#include "state/dice.h"

namespace ostrel {
namespace {

// The rolls of seed 7 as g++'s library made them: the same in
// any build.
TEST(Dice, ASeedRollsTheSameDiceInEveryBuild) {
  Dice dice;
  dice.Seed(7);
  std::vector<int> rolls;
  for (int i = 0; i < 12; ++i) rolls.push_back(dice.Roll());
  EXPECT_EQ(rolls, (std::vector<int>{1, 2, 5, 2, 3, 6, 5, 3, 6, 2, 4, 2}));
  EXPECT_EQ(dice.Draws(), 12u);
}

#ifdef __GLIBCXX__
TEST(Dice, NextIsWhatGplusplusLibraryDistributionGives) {
  for (uint32_t seed : {1u, 7u, 1943u, 4000000000u}) {
    for (int n : {1, 2, 6, 7, 10, 100, 1000, 65536, 1 << 30, 2147483647}) {
      Dice dice;
      dice.Seed(seed);
      std::mt19937 engine(seed);
      for (int i = 0; i < 200; ++i)
        ASSERT_EQ(dice.Next(n), std::uniform_int_distribution<int>(0, n - 1)(engine))
            << "seed " << seed << " n " << n << " draw " << i;
    }
  }
}
#endif

}  // namespace
}  // namespace ostrel
