// Every action applied goes past the player's observer: before it, with the
// game as it stands, and after it, with the outcome, refused ones too.
#include "rules/action_observer.h"

#include <gtest/gtest.h>

#include "rules/actions.h"
#include "support/scripted_player.h"
#include "support/test_game.h"

namespace ostrel {
namespace {

struct Watcher : ActionObserver {
  std::vector<std::string> seen;
  void Before(const Game& game) override { seen.push_back("before phase " + std::to_string(game.Phase)); }
  void After(const Game& game, const ActionOutcome& outcome) override {
    seen.push_back(std::string(outcome.done ? "done" : "refused") + " phase " +
                   std::to_string(game.Phase));
  }
};

struct WatchedPlayer : test::ScriptedPlayer {
  Watcher watcher;
  ActionObserver* Observer() override { return &watcher; }
};

TEST(ActionObserver, ToldBeforeAndAfterEveryAction) {
  Game g = test::TurnsGame(12, 8);
  g.Phase = kPhaseCombat;
  g.SideToMove = kAxis;
  WatchedPlayer p;
  ApplyAction(g, p, MoveUnit{1, 2, 2});  // not this phase: refused
  p.dialogAnswers = {1};                 // CONTINUE at the score
  ApplyAction(g, p, EndPhase{});
  ASSERT_EQ(p.watcher.seen.size(), 4u);
  EXPECT_EQ(p.watcher.seen[0], "before phase 3");
  EXPECT_EQ(p.watcher.seen[1], "refused phase 3");
  EXPECT_EQ(p.watcher.seen[2], "before phase 3");
  EXPECT_NE(p.watcher.seen[3], "done phase 3");  // the phase moved on
  EXPECT_EQ(p.watcher.seen[3].rfind("done", 0), 0u);
}

}  // namespace
}  // namespace ostrel
