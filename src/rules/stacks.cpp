// Units and strength per hex, and the unit drawn on top.
#include "rules/stacks.h"

#include "rules/map_cells.h"

namespace ostrel {

void RebuildStacks(Game& game) {
  SizeToMap(game, game.StackMap);
  SizeToMap(game, game.TopUnitMap);
  for (int i = 1; i <= game.UnitCount && i <= kMaxUnits; ++i) {
    if (!UnitPlaced(game, i)) continue;
    const UnitRecord& u = game.Units[i];
    int16_t& stack = game.StackMap(u.Column, u.Row);
    // The high byte sums the strength and the low byte counts the units: strengths 3 and 2 on one
    // hex give 5 * 256 + 2 = 1282.
    stack = static_cast<int16_t>(stack + u.Strength * 256 + 1);
    int16_t& top = game.TopUnitMap(u.Column, u.Row);
    // On equal strength the lower unit number stays on top.
    if (top == 0 || u.Strength > game.Units[top].Strength) top = static_cast<int16_t>(i);
  }
  const int s = game.SelectedUnit;
  if (s > 0 && s <= kMaxUnits && UnitPlaced(game, s))
    game.TopUnitMap(game.Units[s].Column, game.Units[s].Row) = static_cast<int16_t>(s);
}

}  // namespace ostrel
