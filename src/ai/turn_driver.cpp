/*
 * Takes a computer side through one action at a time, either chosen by the controller or handed in
 * as a choice. Both ways end in Finish, which logs the action and forces the phase to end once the
 * guard reports an overrun.
 */
#include "ai/turn_driver.h"

namespace ostrel {

TurnDriver::Result TurnDriver::Step(Game& game, Player& screen, SideController& side) {
  side.SetHook(onApplied);
  return Finish(game, screen, side, side.Step(game, screen));
}

TurnDriver::Result TurnDriver::Carry(Game& game, Player& screen, SideController& side,
                                     const AiChoice& choice) {
  side.SetHook(onApplied);
  return Finish(game, screen, side, side.Carry(game, screen, choice));
}

TurnDriver::Result TurnDriver::Finish(Game& game, Player& screen, SideController& side,
                                      const AiAction& action) {
  Result r{action, false};
  // A slice of thinking is no step of the phase.
  if (action.kind == AiAction::kThinking) return r;
  const std::string tag = std::string(" [") + side.Kind() + "]";
  if (!action.line.empty() && log) log("ai: " + action.line + tag);
  if (!guard_.Overrun(game, action)) return r;
  // Read before the action is applied, which may change the side to move.
  const int mover = game.SideToMove;
  const AiChoice end = EndPhaseChoice(mover);
  const ActionOutcome outcome = ApplyAction(game, screen, end.action);
  if (onApplied) onApplied(game, mover, outcome);
  if (log) log("ai: " + end.line + tag + " (forced)");
  r.forced = true;
  return r;
}

}  // namespace ostrel
