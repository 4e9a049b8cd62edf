/*
 * Ends each phase from reinforcements to exploitation at once on its own turn.
 */
#include "ai/pass_side.h"

namespace ostrel {

AiChoice PassSide::Decide(const Game& game) {
  if (game.SideToMove != side_ || game.Phase < kPhaseReinforcements || game.Phase > kPhaseExploitation) return {};
  return EndPhaseChoice(side_);
}

}  // namespace ostrel
