#include "app/computer_turns.h"

#include "ai/pass_side.h"
#include "view/map_redraw.h"

namespace ostrel {

bool ComputerTurns::ComputersTurn(const Game& game) {
  const int side = game.SideToMove == kAllied ? kAllied : kAxis;
  return game.ComputerPlays[size_t(side)] && game.Phase >= kPhaseReinforcements &&
         game.Phase <= kPhaseExploitation;
}

void ComputerTurns::Reset() {
  sides_[0].reset();
  sides_[1].reset();
}

SideController& ComputerTurns::SideFor(const Game& game, int side) {
  std::unique_ptr<SideController>& controller = sides_[size_t(side)];
  if (!controller) controller = MakeSideController(kind_, side, game.dice.LastSeed());
  return *controller;
}

void ComputerTurns::Pass(Session& s) {
  Game& g = s.game;
  // A turn number that went back is a new game (the end-of-game dialog's).
  if (g.Turn < lastTurn_) Reset();
  lastTurn_ = g.Turn;
  if (!ComputersTurn(g)) return;
  if ((s.kit.Seconds() - lastAction_) * 1000 < delayMs_) return;
  const int side = g.SideToMove == kAllied ? kAllied : kAxis;
  const AiAction action = SideFor(g, side).Step(g, s.player);
  lastAction_ = s.kit.Seconds();
  if (action.kind != AiAction::kIdle) s.kit.Log().Line("ai: " + action.line);
  if (guard_.Overrun(g, action))
    s.kit.Log().Line("ai: " + EndPhase(g, s.player).line + " (forced)");
  MapRedraw(g, s.kit);
}

}  // namespace ostrel
