// The Movement phase handler and its small helpers.
#pragma once

#include "core/state/game.h"
#include "core/state/player.h"

namespace ostrel {

void MovementClick(Game& game, Player& player, int buttons, int column, int row);
bool HexesAdjacent(int c1, int r1, int c2, int r2);
// 1..6 clockwise from north; other offsets show "ATTACK DIR =" and return v.
int AttackDirection(Player& player, int ac, int ar, int tc, int tr);
// Gives every unit on `unit`'s hex the posture.
void ApplyPostureToHex(Game& game, int unit, int posture);

}  // namespace ostrel
