/*
 * Plays one plan forward on its own copy of the game and scores the state it ends in. The plan's
 * orders run first, then any postures, then both sides' controllers act on that same copy until a
 * stop condition holds. Plans given the same sample start from the same dice and controller seeds.
 */
#include "ai/lookahead/rollout.h"

#include <memory>

#include "ai/lookahead/apply_action.h"
#include "ai/lookahead/evaluation.h"
#include "ai/lookahead/order_runner.h"
#include "ai/phase_guard.h"
#include "ai/posture_planner.h"
#include "ai/quiet_player.h"
#include "ai/side_controller.h"
#include "ai/situation.h"
#include "rules/reach.h"
#include "rules/victory.h"

namespace ostrel {

namespace {

// Enough for two player turns of any sound controller.
constexpr int kMostSteps = 6000;

}  // namespace

long PlayOut(const PlayOutStart& start, const std::vector<Order>& plan, uint64_t sample) {
  Game game = start.assumed;
  // The low 32 bits seed the dice; the high 32 go to the two controllers.
  game.dice.Seed(uint32_t(sample));
  QuietPlayer screen;  // CONTINUE at the end of the game
  OrderRunner orders;
  orders.Add(plan);
  orders.RunAll(game, screen);
  Apply(game, screen, DropSelection{});
  if (game.Phase == kPhaseMovement) {
    RefreshMaps(game, screen, 0);
    const Situation s(game, start.side, start.memory);
    orders.Add(PlanPostureOrders(s));
    orders.RunAll(game, screen);
  }
  // Noted before the phase ends: from turn 5, the side's remaining phases of turn 5 are played,
  // and its first of turn 6 stops the loop.
  const int turn = game.Turn;
  Apply(game, screen, EndPhase{});
  const uint32_t seed = uint32_t(sample >> 32);
  std::unique_ptr<SideController> sides[2];
  sides[start.side] = MakeSideController("ai", start.side, seed);
  sides[start.side ^ 1] = MakeSideController("ai", start.side ^ 1, seed ^ 0x9E37u);
  PhaseGuard guard;
  for (int step = 0; step < kMostSteps && AxisOnMap(game); ++step) {
    if (game.SideToMove == start.side && game.Turn > turn) break;
    if (game.Phase < kPhaseReinforcements || game.Phase > kPhaseExploitation) break;
    const int mover = game.SideToMove == kAllied ? kAllied : kAxis;
    const AiAction a = sides[mover]->Step(game, screen);
    if (guard.Overrun(game, a)) Apply(game, screen, EndPhase{});
  }
  return EvaluateFor(game, start.side, start.startTotal, start.memory);
}

}  // namespace ostrel
