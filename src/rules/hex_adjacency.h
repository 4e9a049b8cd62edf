// Neighbour test and attack direction between two hexes.
#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// True when the two hexes are neighbours (agrees with HexStep).
bool HexesAdjacent(int c1, int r1, int c2, int r2);
// 1..6 clockwise from north for a neighbour; 0 for any other hex.
int NeighbourDirection(int ac, int ar, int tc, int tr);
// 1..6 clockwise from north; other offsets show "ATTACK DIR =" and the
// number, and return it.
int AttackDirection(const Game& game, Player& player, int ac, int ar, int tc, int tr);

}  // namespace ostrel
