// The computer sees the enemy only as a person of its side would: changing
// what the counters hide (the strength and type of units under the top one,
// the top unit's strength within its bracket) changes none of its actions.
#include <gtest/gtest.h>

#include "ai/computer_side.h"
#include "ai/lookahead/view_copy.h"
#include "ai/side_view.h"
#include "rules/reach.h"
#include "rules/stack_choice.h"
#include "rules/stacks.h"
#include "support/ai_game.h"

namespace ostrel {
namespace {

int Band(int sum) {
  int low = 0, high = 0;
  StrengthBand(sum, low, high);
  return low;
}

// Alters every hidden detail of `side`'s stacks that its opponent cannot see.
void Disguise(Game& game, int side) {
  RebuildStacks(game);
  for (int r = 0; r < game.MapRows; ++r)
    for (int c = 0; c < game.MapColumns; ++c) {
      const int top = game.TopUnitMap(c, r);
      if (top == 0 || UnitSide(game, top) != side) continue;
      const std::vector<int> units = UnitsOnHex(game, c, r);
      int sum = 0;
      for (int u : units) sum += game.Units[u].Strength;
      for (int u : units) {
        UnitRecord& rec = game.Units[u];
        if (u != top) {
          // Under the top counter: another type, one point less if the
          // bracket allows.
          rec.UnitType = rec.UnitType == kInf ? int16_t(kRang) : int16_t(kInf);
          if (rec.Strength > 1 && Band(sum - 1) == Band(sum)) {
            --rec.Strength;
            --sum;
          }
        } else if (Band(sum + 1) == Band(sum) && units.size() == 1) {
          ++rec.Strength;
          ++sum;
        }
      }
    }
  RebuildStacks(game);
}

// The side's log lines through its Movement phase.
std::vector<std::string> MovementPhase(Game game, int side, uint32_t seed, const std::string& kind) {
  test::HeadlessScreen screen;
  auto computer = MakeSideController(kind, side, seed);
  std::vector<std::string> lines;
  for (int i = 0; i < 2000 && game.Phase == 2 && game.SideToMove == side; ++i)
    lines.push_back(computer->Step(game, screen).line);
  return lines;
}

TEST(NoPeeking, HiddenEnemyDetailsChangeNoAction) {
  if (!test::BundledScenarioPlaced()) GTEST_SKIP() << "bundled scenario not built";
  for (int side : {kAxis, kAllied}) {
    Game game;
    ASSERT_TRUE(test::LoadBundledGame(game, 5));
    if (side == kAllied) {
      // The AXIS passes its first turn; the ALLIED lands nothing.
      test::HeadlessScreen screen;
      auto axis = MakeSideController("pass", kAxis, 5);
      auto allied = MakeSideController("pass", kAllied, 5);
      while (game.SideToMove == kAxis) axis->Step(game, screen);
      while (game.Phase == 1) allied->Step(game, screen);
    }
    ASSERT_EQ(game.Phase, 2);
    Game disguised = game;
    Disguise(disguised, side ^ 1);
    int changed = 0;
    for (int n = 1; n <= game.UnitCount; ++n) changed += !(game.Units[n] == disguised.Units[n]);
    ASSERT_GT(changed, 5);
    // The hard level plays its look-ahead on copies: they too hold only
    // what the side sees.
    for (const std::string kind : {"normal", "hard"}) {
      const std::vector<std::string> plain = MovementPhase(game, side, 5, kind);
      EXPECT_EQ(plain, MovementPhase(disguised, side, 5, kind)) << SideWord(side) << " " << kind;
      EXPECT_GT(plain.size(), 10u);
    }
  }
}

// The look-ahead's copy of the game holds the side's view and nothing it
// cannot see: the side sees the copy as it sees the game, and a disguise of
// what the counters hide leaves the copy as it was.
TEST(NoPeeking, AssumedGameIsTheViewAlone) {
  if (!test::BundledScenarioPlaced()) GTEST_SKIP() << "bundled scenario not built";
  Game game;
  ASSERT_TRUE(test::LoadBundledGame(game, 5));
  SightMemory memory;
  for (int side : {kAxis, kAllied}) {
    Game disguised = game;
    Disguise(disguised, side ^ 1);
    const Game copy = ViewCopy(game, side, memory);
    const Game other = ViewCopy(disguised, side, memory);
    for (int n = 1; n <= game.UnitCount; ++n) EXPECT_EQ(copy.Units[n], other.Units[n]) << n;
    const SideView seen(game, side, memory), assumed(copy, side, memory);
    ASSERT_EQ(seen.stacks.size(), assumed.stacks.size());
    for (size_t i = 0; i < seen.stacks.size(); ++i) {
      const EnemyStack &a = seen.stacks[i], &b = assumed.stacks[i];
      EXPECT_EQ(a.hex, b.hex);
      EXPECT_EQ(a.form, b.form);
      EXPECT_EQ(a.estimate, b.estimate) << a.hex;
      EXPECT_EQ(a.bandLow, b.bandLow);
      EXPECT_EQ(a.count, b.count);
      EXPECT_EQ(a.topStrength, b.topStrength);
      EXPECT_EQ(a.tankMark, b.tankMark);
    }
    EXPECT_EQ(seen.own, assumed.own);
  }
}

}  // namespace
}  // namespace ostrel
