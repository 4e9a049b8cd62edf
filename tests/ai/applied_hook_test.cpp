// The window is told of every action a computer side applies to the game
// (TurnDriver::onApplied, the hook ComputerTurns hands on), whatever the
// level: hard's own moves and the phases it leaves to the normal player
// included, each action once, with the side that played it.
#include <gtest/gtest.h>

#include <string>

#include "ai/side_controller.h"
#include "ai/turn_driver.h"
#include "rules/action_observer.h"
#include "support/ai_game.h"

namespace ostrel {
namespace {

// Counts the outermost actions applied to the game (the rules' own account).
class Counted : public ActionObserver {
 public:
  void Before(const Game&) override { ++depth_; }
  void After(const Game&, const ActionOutcome&) override {
    if (--depth_ == 0) ++applied;
  }
  long applied = 0;

 private:
  int depth_ = 0;
};

class WatchedScreen : public test::HeadlessScreen {
 public:
  ActionObserver* Observer() override { return &counted; }
  Counted counted;
};

TEST(AppliedHook, EveryLevelTellsTheHookOfEachActionItApplies) {
  if (!test::BundledScenarioPlaced()) GTEST_SKIP() << "bundled scenario not built";
  for (const char* level : {"easy", "normal", "hard", "random"}) {
    Game game;
    ASSERT_TRUE(test::LoadBundledGame(game, 31));
    auto axis = MakeSideController(level, kAxis, 31);
    auto allied = MakeSideController(level, kAllied, 31);
    WatchedScreen screen;
    TurnDriver driver;
    long told = 0, wrongSide = 0;
    int mover = kAxis;
    driver.onApplied = [&](const Game&, int side, const ActionOutcome&) {
      ++told;
      wrongSide += side != mover;
    };
    // The side to move when the action began.
    for (int steps = 0; game.Turn <= 1 && steps < 20000; ++steps) {
      mover = game.SideToMove;
      SideController& side = mover == kAxis ? *axis : *allied;
      if (driver.Step(game, screen, side).action.kind == AiAction::kIdle) break;
    }
    EXPECT_GT(screen.counted.applied, 50) << level;
    EXPECT_EQ(told, screen.counted.applied) << level;
    EXPECT_EQ(wrongSide, 0) << level;
  }
}

}  // namespace
}  // namespace ostrel
