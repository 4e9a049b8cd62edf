// The Movement phase handler and its small helpers.
#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// buttons: 0 none, 1 left, 2 right, 3 both; (column, row) the hex under the
// pointer (it may lie off the map: then it counts as an empty hex out of
// reach).
void MovementClick(Game& game, Player& player, int buttons, int column, int row);
// True when the two hexes are neighbours (agrees with HexStep).
bool HexesAdjacent(int c1, int r1, int c2, int r2);
// 1..6 clockwise from north; other offsets show "ATTACK DIR =" and the
// number, and return it.
int AttackDirection(const Game& game, Player& player, int ac, int ar, int tc, int tr);
// Gives every unit on `unit`'s hex the posture 0..3 (others are ignored).
void ApplyPostureToHex(Game& game, int unit, int posture);
// Opens the posture menu for `unit` and applies the choice to its hex.
void OpenPostureMenu(Game& game, Player& player, int unit);

}  // namespace ostrel
