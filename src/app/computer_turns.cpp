#include "app/computer_turns.h"

#include "ai/pass_side.h"
#include "commands/new_game.h"
#include "view/map_redraw.h"

namespace ostrel {

bool ComputerTurns::ComputersTurn(const Game& game, const ScreenState& screen) {
  const int side = game.SideToMove == kAllied ? kAllied : kAxis;
  return screen.ComputerPlays[size_t(side)] && game.Phase >= kPhaseReinforcements &&
         game.Phase <= kPhaseExploitation;
}

void ComputerTurns::Reset() {
  sides_[0].reset();
  sides_[1].reset();
}

SideController& ComputerTurns::SideFor(const Game& game, const ScreenState& screen, int side) {
  std::unique_ptr<SideController>& controller = sides_[size_t(side)];
  // A level changed in the menu: the sides start afresh at the new one.
  const std::string kind = kind_ == "ai" ? screen.ComputerLevel : kind_;
  if (kind != madeAt_) Reset();
  madeAt_ = kind;
  if (!controller) controller = MakeSideController(kind, side, game.dice.LastSeed());
  if (!controller) controller = MakeSideController("ai", side, game.dice.LastSeed());
  return *controller;
}

void ComputerTurns::Pass(Session& s) {
  Game& g = s.game;
  // A turn number that went back is a new game (the end-of-game dialog's).
  if (g.Turn < lastTurn_) Reset();
  lastTurn_ = g.Turn;
  if (!ComputersTurn(g, s.screen)) return;
  if ((s.kit.Seconds() - lastAction_) * 1000 < delayMs_) return;
  const int side = g.SideToMove == kAllied ? kAllied : kAxis;
  SideController& controller = SideFor(g, s.screen, side);
  const std::string tag = std::string(" [") + controller.Kind() + "]";
  const AiAction action = controller.Step(g, s.player);
  ActOnEndOfGame(s);  // the computer's phase end may end the game
  // Thinking is no action: the pause after the last one is not restarted.
  if (action.kind == AiAction::kThinking) return;
  lastAction_ = s.kit.Seconds();
  if (action.kind != AiAction::kIdle) s.kit.Log().Line("ai: " + action.line + tag);
  if (guard_.Overrun(g, action))
    s.kit.Log().Line("ai: " + EndPhase(g, s.player).line + tag + " (forced)");
  MapRedraw(g, s.screen, s.kit);
}

}  // namespace ostrel
