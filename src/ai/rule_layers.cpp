#include "ai/rule_layers.h"

#include "ai/quiet_player.h"
#include "rules/reach.h"
#include "rules/supply_paths.h"

namespace ostrel {

std::vector<int16_t> UnitReach(const Game& game, const HexGrid& grid, int unit) {
  return grid.Read(ReachOf(game, unit));
}

bool AttackSupplied(const Game& game, int unit) {
  // The trace writes the map's supply layer: on a copy of the game.
  Game scratch = game;
  QuietPlayer quiet;
  return InAttackSupply(scratch, quiet, unit);
}

}  // namespace ostrel
