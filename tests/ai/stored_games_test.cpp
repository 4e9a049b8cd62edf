// The levels play the same games on every compiler and build: a few seeded
// games of every level and the random side, each in both roles (hard's
// short, as it thinks long), give the log stored here (as a 64-bit FNV-1a
// of its lines). A change of the computer's play
// changes these on purpose: run the test, check the games, store the new
// values.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "ai/side_controller.h"
#include "support/ai_game.h"

namespace ostrel {
namespace {

uint64_t Fnv(const std::vector<std::string>& lines) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (const std::string& line : lines)
    for (char c : line + "\n") {
      h ^= uint8_t(c);
      h *= 0x100000001b3ull;
    }
  return h;
}

struct Stored {
  const char* axis;
  const char* allied;
  uint32_t seed;
  int turns;  // the game is played up to this turn
  uint64_t log;
};

TEST(StoredGames, EachLevelPlaysTheStoredGame) {
  if (!test::BundledScenarioPlaced()) GTEST_SKIP() << "bundled scenario not built";
  const Stored games[] = {
      {"easy", "normal", 3, 30, 0xe420121ef46b8f8cull},
      {"normal", "easy", 4, 30, 0x57a4f9f7862a18a5ull},
      {"normal", "normal", 5, 30, 0x3e17f51d2499afe4ull},
      {"hard", "normal", 6, 3, 0x111594ff1b3d579aull},
      {"normal", "hard", 7, 3, 0xe460400e5dbca920ull},
      {"random", "normal", 8, 30, 0xd800b0941d944a25ull},
      {"normal", "random", 9, 30, 0x3fa49a12450091f2ull},
  };
  for (const Stored& g : games) {
    Game game;
    ASSERT_TRUE(test::LoadBundledGame(game, g.seed));
    auto axis = MakeSideController(g.axis, kAxis, g.seed);
    auto allied = MakeSideController(g.allied, kAllied, g.seed);
    const test::GameResult r = test::PlayGame(game, *axis, *allied, g.turns, true);
    EXPECT_EQ(Fnv(r.log), g.log) << g.axis << " against " << g.allied << ", seed " << g.seed << ": 0x"
                                 << std::hex << Fnv(r.log) << ", " << std::dec << r.log.size() << " lines";
  }
}

}  // namespace
}  // namespace ostrel
