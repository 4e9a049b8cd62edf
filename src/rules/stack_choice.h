// Which unit of a stack a click picks: the units on a hex, whether they are
// alike, and the decision to show the stack chooser at all.
#pragma once

#include <optional>
#include <vector>

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// Units on the map at (column, row), in index order.
std::vector<int> UnitsOnHex(const Game& game, int column, int row);
// Same Strength, MovesLeft, Division and attack target as the first.
bool StackAlike(const Game& game, const std::vector<int>& units);
// The stack chooser for `unit`'s hex: alike units with `showChooser` false
// give the first listed unit without showing anything; otherwise the player
// picks (-1 = cancelled).
int ChooseFromStack(Game& game, Player& player, int count, int unit, bool showChooser);
// Select steps shared by both phases: the unit a select on (column, row)
// picks, before the side check: 0 for an empty hex, -1 when cancelled.
// `pick` given: that unit (it must stand on the hex: else 0) or -1; missing:
// the stack rules and the chooser give it, and it is filled in whenever
// the chooser was asked.
int PickUnitInHex(Game& game, Player& player, int column, int row, std::optional<int>& pick,
                  bool showChooser);

}  // namespace ostrel
