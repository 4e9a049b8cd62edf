// A combat on a small clear map: defenders at (4, 3), attackers around it,
// a results table whose cells name their own column and roll.
#pragma once

#include <string>

#include "base/hex_steps.h"
#include "rules/actions.h"
#include "rules/naval.h"
#include "rules/stacks.h"
#include "support/map_fixture.h"
#include "support/scripted_player.h"

namespace ostrel::test {

// "NE" + column letter ('a' = 1) + roll digit: no effect, but the summary
// shows which cell was used.
inline std::string MarkerCell(int column, int roll) {
  return std::string("NE") + static_cast<char>('a' + column - 1) + static_cast<char>('0' + roll);
}

// The attack order of `u` on (tc, tr), with the direction seen from u
// (0 when the hex is not adjacent).
inline void OrderAttack(Game& game, int u, int tc, int tr) {
  const UnitRecord& a = game.Units[u];
  int direction = 0;
  for (int k = 1; k <= 6; ++k) {
    int c = a.Column, r = a.Row;
    HexStep(1 << (k - 1), a.Column, a.Row, c, r);
    if (c == tc && r == tr) direction = k;
  }
  game.AttackOrders[u][1] = static_cast<int16_t>(tc * 100 + tr);
  game.AttackOrders[u][2] = static_cast<int16_t>(direction);
}

class CombatFixture {
 public:
  static constexpr int kC = 4, kR = 3;  // the defending hex (even column)
  MapFixture f{9, 7};
  ScriptedPlayer p;

  CombatFixture() {
    f.game.Phase = 3;
    f.game.SideToMove = kAllied;
    FillCrt(f.game, MarkerCell);
    for (auto& row : f.game.AttackerLossTable) row = "00000000";
  }
  Game& game() { return f.game; }

  void AllCells(const std::string& cell) { FillCrt(f.game, cell); }
  void LossRow(int row, const std::string& digits) { f.game.AttackerLossTable[row] = digits; }

  int Defender(int16_t nationality, int16_t type, int strength, int posture = 2) {
    const int u = f.AddUnit(nationality, type, kC, kR, strength);
    f.game.Units[u].Posture = static_cast<int16_t>(posture);
    return u;
  }
  // A unit in the neighbour of the defending hex in attack direction
  // `from` (1..6, seen from the defender), ordered to attack it.
  int Attacker(int16_t nationality, int16_t type, int strength, int from = 1,
               const std::string& division = "") {
    int c = kC, r = kR;
    HexStep(1 << (from - 1), kC, kR, c, r);
    const int u = f.AddUnit(nationality, type, c, r, strength, 0, division);
    Order(u, kC, kR);
    return u;
  }
  void Order(int u, int tc, int tr) { OrderAttack(f.game, u, tc, tr); }
  void Resolve(int buttons = 1) {
    RebuildStacks(f.game);
    // A left click resolves, a right one shows the estimate.
    if (buttons == 2) StrengthEstimate(f.game, p, kC, kR);
    else if (buttons != 0) ApplyAction(f.game, p, ResolveCombat{kC, kR, {}, {}});
  }
  // The summary message (the one that starts with "Final Combat Odds").
  std::string Summary() const {
    for (const auto& m : p.messages)
      if (m.rfind("Final Combat Odds", 0) == 0) return m;
    return "";
  }
};

}  // namespace ostrel::test
