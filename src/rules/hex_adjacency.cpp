// Neighbour test and attack direction between two hexes.
#include "rules/hex_adjacency.h"

#include <cstdlib>

#include "base/text_util.h"

namespace ostrel {

bool HexesAdjacent(int c1, int r1, int c2, int r2) {
  const int p = c1 % 2;
  if (c1 == c2) return std::abs(r1 - r2) == 1;
  if (std::abs(c1 - c2) == 1) {
    const int d = p + r1 - r2;
    return d == 0 || d == 1;
  }
  return false;
}

namespace {

// The offset code of the target seen from the attacker.
int Offset(int ac, int ar, int tc, int tr) {
  int v = (tc - ac) * 10 + tr - ar;
  if (tc != ac) v -= ac % 2;
  return v;
}

}  // namespace

int NeighbourDirection(int ac, int ar, int tc, int tr) {
  switch (Offset(ac, ar, tc, tr)) {
    case -1: return 1;
    case 9: return 2;
    case 10: return 3;
    case 1: return 4;
    case -10: return 5;
    case -11: return 6;
    default: return 0;
  }
}

int AttackDirection(const Game& game, Player& player, int ac, int ar, int tc, int tr) {
  if (const int d = NeighbourDirection(ac, ar, tc, tr)) return d;
  const int v = Offset(ac, ar, tc, tr);
  player.MessageBox("ATTACK DIR =" + NumText(v), game.ShortMessageSeconds);
  return v;
}

}  // namespace ostrel
