// Over many seeded combats every cell of the results table that a column
// and a die-roll modifier allow is reached about one time in six, and no
// other cell is: a wrong roll range, a wrong modifier or a wrong column
// shows up here.
#include <array>
#include <cmath>
#include <map>

#include <gtest/gtest.h>

#include "combat_fixture.h"

namespace ostrel {
namespace {

using test::CombatFixture;

// A and D giving each odds column 1..11 without shifts.
std::pair<int, int> ForcesFor(int column) {
  switch (column) {
    case 1: return {1, 3};
    case 2: return {1, 2};
    case 3: return {1, 1};
    default: return {column - 2, 1};
  }
}

// Defending terrain and river giving modifiers 0, 1 and 2 (and 2 capped).
struct ModifierSetup {
  int16_t terrain;
  bool river;
  int modifier;
};

TEST(ResolveCombatFrequencies, EveryCellWithItsShare) {
  const ModifierSetup setups[] = {
      {kClear, false, 0}, {kHill, false, 1}, {kCity, false, 1},
      {kMountain, false, 2}, {kClear, true, 2}, {kMountain, true, 2}};
  constexpr int kCombats = 600;
  std::mt19937 seeds(20260);
  for (const ModifierSetup& m : setups) {
    for (int column = 1; column <= 11; ++column) {
      std::map<std::string, int> seen;
      for (int n = 0; n < kCombats; ++n) {
        CombatFixture t;
        t.game().dice.Seed(seeds());
        t.f.Terrain(CombatFixture::kC, CombatFixture::kR, m.terrain);
        const auto [attack, defence] = ForcesFor(column);
        t.Defender(kGerman, kInf, defence);
        const int a = t.Attacker(kBritish, kInf, attack, 1);
        if (m.river) t.f.River(t.game().Units[a].Column, t.game().Units[a].Row, 8);
        t.p.dialogAnswers = {2};
        t.Resolve();
        const std::string s = t.Summary();
        const auto at = s.find("|Combat Result ");
        ASSERT_NE(at, std::string::npos);
        ++seen[s.substr(at + 15, 4)];
      }
      // Expected 100 each; 5 standard deviations is about 46.
      const double sd = std::sqrt(kCombats * (1.0 / 6) * (5.0 / 6));
      int total = 0;
      for (int roll = 1 + m.modifier; roll <= 6 + m.modifier; ++roll) {
        const int count = seen[test::MarkerCell(column, roll)];
        EXPECT_NEAR(count, kCombats / 6.0, 5 * sd)
            << "column " << column << " roll " << roll << " modifier " << m.modifier;
        total += count;
      }
      EXPECT_EQ(total, kCombats) << "cells outside the roll range, column " << column
                                 << " modifier " << m.modifier;
    }
  }
}

}  // namespace
}  // namespace ostrel
