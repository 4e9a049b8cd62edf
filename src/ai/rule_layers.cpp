#include "ai/rule_layers.h"

#include "ai/quiet_player.h"
#include "rules/reach.h"
#include "rules/supply_paths.h"

namespace ostrel {

std::vector<int16_t> UnitReach(const Game& game, const HexGrid& grid, int unit) {
  Game scratch = game;
  QuietPlayer quiet;
  scratch.SelectedUnit = int16_t(unit);
  RefreshMaps(scratch, quiet, unit);
  return grid.Read(scratch.ReachMap);
}

bool AttackSupplied(const Game& game, int unit) {
  Game scratch = game;
  QuietPlayer quiet;
  return InAttackSupply(scratch, quiet, unit);
}

}  // namespace ostrel
