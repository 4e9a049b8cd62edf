/*
 * Prepares the unit state that a phase or player turn starts from: start marks, engaged defenders,
 * points to spend and arrival counts. InEnemyZoc only reads ZocMap, and both point calculations
 * depend on it, so the zones must already be built for the moving side before they run.
 */
#include "rules/phase_units.h"

#include "base/geometry.h"
#include "base/text_util.h"
#include "state/hex_code.h"

namespace ostrel {

void MarkStart(UnitRecord& u) {
  // Column 3, row 5 gives 773. The minimum move in reach.cpp compares a unit's hex by this same
  // formula to tell whether it has moved, so the two must stay alike.
  u.StartHex = static_cast<int16_t>(u.Column * 256 + u.Row);
  u.UndoFlag = 'Y';
}

bool InEnemyZoc(const Game& game, const UnitRecord& u) {
  if (!u.OnMap() || !game.ZocMap.Inside(u.Column, u.Row)) return false;
  return game.ZocMap(u.Column, u.Row) != 0;
}

int CountCommitted(const Game& game) {
  int count = 0;
  for (int n = 1; n <= game.UnitCount; ++n)
    if (game.AttackOrders[n][1] > 0) ++count;
  return count;
}

void RevealDefenders(Game& game) {
  for (int n = 1; n <= game.UnitCount; ++n) {
    UnitRecord& u = game.Units[n];
    if (u.AttackState == kEngaged) continue;
    const int position = HexCode(u.Column, u.Row);
    for (int a = 1; a <= game.UnitCount; ++a) {
      const int target = game.AttackOrders[a][1];
      if (target > 0 && target == position) {
        u.AttackState = kEngaged;
        break;
      }
    }
  }
}

int16_t ExploitationMoves(const Game& game, const UnitRecord& u) {
  // Negative points count as 0 in the sums: a tank with allowance 8 and MovesLeft -1 gets 4, or 2
  // in an enemy zone. Units outside both branches keep MovesLeft as it is, even -1.
  const int m = MaxOf(u.MovesLeft, 0);
  const int allowance = u.Allowance();
  int moves = u.MovesLeft;
  if (u.UnitType == kTank || u.UnitType == kMech) {
    moves = u.UnitType == kTank ? allowance / 2 + m
                                : static_cast<int>(Nearest(allowance / 3.0 + m));
    if (InEnemyZoc(game, u)) moves = MaxOf(moves - 2, 1);
  } else if (u.UnitType == kRang || u.Nationality == kGerman) {
    moves = m + 1;
  }
  return static_cast<int16_t>(moves);
}

int CountArrived(const Game& game) {
  int count = 0;
  for (int n = 1; n <= game.UnitCount; ++n) {
    const UnitRecord& u = game.Units[n];
    if (u.ArrivalTurn != 0 && UnitSide(game, n) == game.SideToMove &&
        u.ArrivalTurn <= game.Turn)
      ++count;
  }
  return count;
}

void SetTurnMoves(Game& game) {
  const bool firstAllied = game.Turn == 2 && game.SideToMove == kAllied;
  for (int n = 1; n <= game.UnitCount; ++n) {
    UnitRecord& u = game.Units[n];
    if (UnitSide(game, n) != game.SideToMove) {
      u.MovesLeft = -1;
      continue;
    }
    const int allowance = u.Allowance();
    int zocLoss = 2;
    if (firstAllied) {
      // Half the allowance, rounded up: 7 gives 4, or 3 after the smaller zone loss. On other
      // turns 7 gives 7, or 5 in a zone.
      u.MovesLeft = static_cast<int16_t>(allowance / 2 + allowance % 2);
      zocLoss = 1;
    } else {
      if (u.Posture == kPostureAttack) u.Posture = kPostureDelay;
      u.MovesLeft = static_cast<int16_t>(allowance);
    }
    if (InEnemyZoc(game, u)) u.MovesLeft = MaxOf(u.MovesLeft - zocLoss, 0);
    u.SetSavedMoves(u.MovesLeft);
  }
  game.SelectedUnit = 0;
}

}  // namespace ostrel
