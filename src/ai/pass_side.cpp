#include "ai/pass_side.h"

#include "ai/answering_player.h"
#include "rules/actions.h"
#include "rules/phases.h"

namespace ostrel {

AiAction EndPhase(Game& game, Player& screen) {
  const std::string line = std::string(SideLabel(game.SideToMove)) + " next phase";
  AnsweringPlayer player(screen);
  ApplyAction(game, player, Action{std::in_place_type<struct EndPhase>});  // as NEXT does, so that the action is told
  return {AiAction::kPhaseEnded, line};
}

AiAction PassSide::Step(Game& game, Player& screen) {
  if (game.SideToMove != side_ || game.Phase < kPhaseReinforcements || game.Phase > kPhaseExploitation) return {};
  return EndPhase(game, screen);
}

}  // namespace ostrel
