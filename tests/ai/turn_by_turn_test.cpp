// Every level chooses from the game and its own memory alone: a side made
// afresh at the start of each of its turns, given back only its memory as
// text (as play by e-mail keeps it between programs), plays the very game
// one side kept alive plays.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ai/side_controller.h"
#include "ai/side_memory_text.h"
#include "scenario/game_state.h"
#include "support/ai_game.h"

namespace ostrel {
namespace {

// Makes its side anew at the start of each of its turns, from the seed and
// the memory the last one left, written out and read back.
class BornEachTurn : public SideController {
 public:
  BornEachTurn(std::string kind, int side, uint32_t seed)
      : kind_(std::move(kind)), side_(side), seed_(seed), inner_(MakeSideController(kind_, side, seed)) {}
  AiAction Step(Game& game, Player& screen) override {
    if (game.SideToMove == side_ && game.Turn != turn_) {
      turn_ = game.Turn;
      Rebirth(game);
    }
    return inner_->Step(game, screen);
  }
  const char* Kind() const override { return inner_->Kind(); }
  int remembered = 0;  // turns begun with a memory that held something

 private:
  void Rebirth(const Game& game) {
    std::vector<const SideMemory*> kept;
    for (const SideMemory* m : inner_->Memories()) kept.push_back(m);
    const std::string text = EncodeSideMemories(inner_->Kind(), kept);
    inner_ = MakeSideController(kind_, side_, seed_);
    std::string kind, fault;
    std::vector<SideMemory> back;
    ASSERT_TRUE(DecodeSideMemories(text, game.MapColumns * game.MapRows, &kind, &back, &fault)) << fault;
    const std::vector<SideMemory*> fresh = inner_->Memories();
    ASSERT_EQ(back.size(), fresh.size());
    for (size_t i = 0; i < back.size(); ++i) *fresh[i] = back[i];
    if (text.find("\nseen ") != std::string::npos || text.find("\nobjective ") != std::string::npos) ++remembered;
  }

  std::string kind_;
  int side_;
  uint32_t seed_;
  std::unique_ptr<SideController> inner_;
  int turn_ = -1;
};

TEST(TurnByTurn, EachLevelMadeAfreshEachTurnPlaysTheSameGame) {
  if (!test::BundledScenarioPlaced()) GTEST_SKIP() << "bundled scenario not built";
  const struct {
    const char *axis, *allied;
    uint32_t seed;
    int turns;
  } games[] = {
      {"normal", "easy", 21, 12},
      {"easy", "normal", 22, 12},
      {"hard", "normal", 23, 2},
      {"normal", "hard", 24, 2},
      {"random", "random", 25, 8},
  };
  for (const auto& g : games) {
    Game kept, reborn;
    ASSERT_TRUE(test::LoadBundledGame(kept, g.seed));
    ASSERT_TRUE(test::LoadBundledGame(reborn, g.seed));
    auto axis = MakeSideController(g.axis, kAxis, g.seed);
    auto allied = MakeSideController(g.allied, kAllied, g.seed);
    const test::GameResult one = test::PlayGame(kept, *axis, *allied, g.turns, true);
    BornEachTurn axis2(g.axis, kAxis, g.seed), allied2(g.allied, kAllied, g.seed);
    const test::GameResult each = test::PlayGame(reborn, axis2, allied2, g.turns, true);
    ASSERT_GT(one.log.size(), 100u);
    EXPECT_EQ(each.log, one.log) << g.axis << " against " << g.allied << ", seed " << g.seed;
    EXPECT_EQ(EncodeGameState(reborn), EncodeGameState(kept));
    // Memory carried over turns by every level that keeps one (ALLIED's
    // second turn is past the short games' end).
    for (const auto* side : {&axis2, &allied2}) {
      if (std::string(side->Kind()) != "random" && (side == &axis2 || g.turns > 2)) {
        EXPECT_GT(side->remembered, 0) << side->Kind() << ", seed " << g.seed;
      }
    }
  }
}

}  // namespace
}  // namespace ostrel
