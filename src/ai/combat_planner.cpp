/*
 * Values a declared attack by forecasting it at each strength of commitment, with and without the
 * navy's fire, and keeps the best. PlanResolutions gathers the distinct target hexes from the
 * attack orders, values each through PlanCombat and sorts them.
 */
#include "ai/combat_planner.h"

#include <algorithm>

#include "ai/attack_planner.h"
#include "rules/combat_gather.h"
#include "state/hex_code.h"

namespace ostrel {

namespace {

std::vector<AttackerSpot> AttackersOf(const Situation& s, int hex) {
  const int code = HexCode(s.board.Column(hex), s.board.Row(hex));
  std::vector<AttackerSpot> out;
  for (int u : s.view.own)
    if (s.game.AttackOrders[u][1] == code)
      out.push_back({u, s.game.Units[u].Column, s.game.Units[u].Row});
  return out;
}

}  // namespace

CombatPlan PlanCombat(const Situation& s, int hex) {
  CombatPlan plan;
  const EnemyStack* e = s.view.At(hex);
  const std::vector<AttackerSpot> attackers = AttackersOf(s, hex);
  // With no enemy seen or no attackers left, the default plan stands: Attack, no fire, value 0.
  if (e == nullptr || attackers.empty()) return plan;
  const DefenderGuess d = GuessDefender(s, *e, s.ownCount);
  const AttackWorth w = WorthFor(s, *e);
  bool first = true;
  for (bool fire : {false, true}) {
    if (fire && !NavyFireOffered(s.game, d)) continue;
    for (int choice : {kProbe, kAttack, kAssault}) {
      const AttackForecast f = ForecastAttack(s.game, s.side, attackers, d, choice, fire, w);
      // The first forecast is taken even when negative, since plan.value starts at 0. Ties keep
      // the earlier option, so fire must gain something to be chosen.
      if (first || f.value > plan.value) {
        plan.choice = choice;
        plan.fireNavy = fire;
        plan.value = f.value;
        first = false;
      }
    }
  }
  return plan;
}

std::vector<Order> PlanResolutions(const Situation& s) {
  std::vector<std::pair<long, int>> targets;
  std::vector<char> seen(size_t(s.board.Size()), 0);
  for (int u : s.view.own) {
    const int code = s.game.AttackOrders[u][1];
    if (code <= 0) continue;
    const int c = HexCodeColumn(code), r = HexCodeRow(code);
    // Must precede the lookup in seen, which has one entry per map hex.
    if (c >= s.game.MapColumns || r >= s.game.MapRows) continue;
    const int hex = s.board.Hex(c, r);
    if (seen[hex]) continue;
    seen[hex] = 1;
    // Negated so the ascending sort puts the best first: 250 and -40 become -250 and 40. Equal
    // values go by lower hex number.
    targets.push_back({-PlanCombat(s, hex).value, hex});
  }
  std::stable_sort(targets.begin(), targets.end());
  std::vector<Order> out;
  for (auto [value, hex] : targets) {
    (void)value;
    Order o;
    o.kind = Order::kResolve;
    o.hex = hex;
    out.push_back(o);
  }
  return out;
}

}  // namespace ostrel
