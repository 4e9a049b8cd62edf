// Attack states age at the start of each player turn.
#include "rules/attack_states.h"

#include "base/hex_steps.h"

namespace ostrel {
namespace {

bool NextToPhasingUnit(const Game& game, const UnitRecord& u) {
  for (int d : kDirections) {
    int c = 0, r = 0;
    HexStep(d, u.Column, u.Row, c, r);
    if (!game.StackMap.Inside(c, r) || !game.TopUnitMap.Inside(c, r)) continue;
    if ((game.StackMap(c, r) & 0xFF) == 0) continue;
    if (UnitSide(game, game.TopUnitMap(c, r)) == game.SideToMove) return true;
  }
  return false;
}

}  // namespace

// What the phasing player knows of the enemy ages by one step towards
// unseen; an unseen unit next to a phasing unit is spotted.
void UpdateAttackStates(Game& game) {
  for (int n = 1; n <= game.UnitCount; ++n) {
    if (UnitSide(game, n) == game.SideToMove) continue;
    UnitRecord& u = game.Units[n];
    u.AttackState =
        static_cast<int16_t>(u.AttackState + 1 < kUnseen ? u.AttackState + 1 : kUnseen);
    if (u.AttackState == kUnseen && u.OnMap() && NextToPhasingUnit(game, u))
      u.AttackState = kSpotted;
  }
}

}  // namespace ostrel
