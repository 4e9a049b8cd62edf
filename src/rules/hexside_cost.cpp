// The cost of crossing one hexside, by terrain, road, river, mover, phase
// and turn.
#include "rules/hexside_cost.h"

#include "rules/hexside_cost_rule.h"

namespace ostrel {

int16_t HexsideCost(const Game& game, int column, int row, int direction, int mode) {
  return HexsideCostRule(game, column, row, direction, mode);
}

}  // namespace ostrel
