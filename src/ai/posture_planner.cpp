/*
 * Chooses postures for the side's stacks ahead of the enemy's attacks and returns them as kPosture
 * orders. PlanPostureOrders visits each occupied hex once, sums its stack and asks PostureFor,
 * which scores three postures with PostureWorth against the threat stored for that hex. The scores
 * come from the game's own result table, averaged over the die, so they follow the rules' codes
 * and not a separate estimate.
 */
#include "ai/posture_planner.h"

#include <algorithm>
#include <string>

#include "ai/quiet_player.h"
#include "base/text_util.h"
#include "rules/combat_codes.h"
#include "rules/combat_gather.h"
#include "rules/combat_odds.h"
#include "state/unit_codes.h"

namespace ostrel {

namespace {

constexpr int kOwnCpWorth[2] = {150, 200};   // ALLIED, AXIS: an own CP lost
constexpr int kEnemyCpWorth[2] = {200, 250}; // an attacker's CP lost, seen from each side

// Whether a unit of this side beaten in `hex` would find a hex to retreat to.
bool CanRetreat(const Situation& s, int hex) {
  const Board& b = s.board;
  const int own = s.side == kAxis ? -1 : 1;
  for (int k = 0; k < 6; ++k) {
    const int n = b.Next(hex, k);
    if (n < 0 || s.enemyHere[n] || !b.Land(n) || b.terrain[n] == kEvacuate) continue;
    bool enemyNext = false;
    for (int j = 0; j < 6; ++j) {
      const int m = b.Next(n, j);
      if (m >= 0 && s.enemyHere[m]) enemyNext = true;
    }
    // A hex next to an enemy still serves when the side already controls it; `control` is compared
    // with -1 for AXIS and 1 for ALLIED.
    if (!enemyNext || b.control[n] == own) return true;
  }
  return false;
}

// Expected worth to the side of `posture` for its stack of `strength` in
// `hex` attacked with `attack` CP, over the six die faces (hundredths).
long PostureWorth(const Situation& s, int hex, int strength, int attack, int posture, bool coastal,
                  bool canRetreat) {
  QuietPlayer quiet;
  const int column = OddsColumn(attack, strength, 0);
  const int modifier = TerrainModifier(s.board.terrain[hex], 0);
  const int sideIndex = s.side == kAxis ? 1 : 0;
  long total = 0;
  for (int roll = 1; roll <= 6; ++roll) {
    const std::string cell = CrtCell(s.game, column, roll + modifier);
    CombatTally tally;
    const std::string first = cell.substr(0, std::min<size_t>(2, cell.size()));
    const std::string second = TrimRight(cell).size() == 4 ? cell.substr(2, 2) : "NE";
    ApplyResultCode(quiet, s.game, first, kAttack, posture, "", tally);
    ApplyResultCode(quiet, s.game, second, kAttack, posture, "", tally);
    int loss = tally.defenderLoss;
    long worth = 0;
    // A forced retreat is priced by what it would cost: a coastal stack is lost whole, a stack
    // with no way out loses 2 more per point of `retreat`, and any other gives up the value of the
    // place.
    if (tally.retreat > 0) {
      if (coastal) loss = strength;
      else if (!canRetreat) loss += 2 * tally.retreat;
      else worth -= s.keyValue[hex];  // the place is given up
    }
    loss = std::min(loss, strength);
    worth -= long(loss) * kOwnCpWorth[sideIndex];
    // A stack wiped out counts twice. ALLIED strength 3 with loss 1 and retreat 1 but no way out:
    // loss 1 + 2 = 3, so -450 and again -450, -900 in all.
    if (loss >= strength) worth -= long(strength) * kOwnCpWorth[sideIndex];
    // What the attacker pays from the loss table; halved against DELAY.
    if (strength <= attack) {
      // Sums the loss digits of six rolls, so the division by 6 below gives the average; against
      // DELAY each digit is halved rounding up, 3 to 2 and 1 to 1.
      long paid = 0;
      for (int lossRoll = 1; lossRoll <= 6; ++lossRoll) {
        int l = LossDigit(s.game, LossTableRow(strength), lossRoll + modifier);
        if (posture == kPostureDelay) l = (l + 1) / 2;
        paid += l;
      }
      worth += paid * kEnemyCpWorth[sideIndex] / 6;
    }
    worth += long(tally.attackerLoss) * kEnemyCpWorth[sideIndex];
    total += worth;
  }
  return total / 6;
}

int PostureFor(const Situation& s, int hex, int strength, bool coastal) {
  if (s.threat[hex] <= 0) return coastal ? kPostureStandfast : kPostureDefend;
  const bool canRetreat = CanRetreat(s, hex);
  int best = kPostureDefend;
  long bestWorth = PostureWorth(s, hex, strength, s.threat[hex], kPostureDefend, coastal, canRetreat);
  for (int p : {kPostureStandfast, kPostureDelay}) {
    const long w = PostureWorth(s, hex, strength, s.threat[hex], p, coastal, canRetreat);
    // Strictly greater, so on a tie the posture tried earlier stays: Defend, then Stand fast, then
    // Delay.
    if (w > bestWorth) {
      best = p;
      bestWorth = w;
    }
  }
  return best;
}

}  // namespace

std::vector<Order> PlanPostureOrders(const Situation& s) {
  std::vector<Order> out;
  std::vector<char> done(size_t(s.board.Size()), 0);
  for (int u : s.view.own) {
    const int hex = s.UnitHex(u);
    if (done[hex]) continue;
    done[hex] = 1;
    bool coastal = false, attacking = false, differs = false;
    int strength = 0;
    std::vector<int> here;
    for (int v : s.view.own)
      if (s.UnitHex(v) == hex) here.push_back(v);
    for (int v : here) {
      coastal = coastal || s.game.Units[v].UnitType == kCost;
      attacking = attacking || s.game.AttackOrders[v][1] > 0;
      strength += s.game.Units[v].Strength;
    }
    if (attacking) continue;  // the combat sets the attackers' posture
    // A stack whose strengths sum to 0 is rated as 1, so the odds are not worked out on a zero
    // defender.
    const int posture = PostureFor(s, hex, std::max(1, strength), coastal);
    for (int v : here) differs = differs || s.game.Units[v].Posture != posture;
    if (!differs) continue;
    Order o;
    o.kind = Order::kPosture;
    o.unit = u;
    o.posture = posture;
    out.push_back(o);
  }
  return out;
}

}  // namespace ostrel
