#include "ai/posture_planner.h"


namespace ostrel {

namespace {

// Whether a unit of this side beaten in `hex` would find a hex to retreat to.
bool CanRetreat(const Situation& s, int hex) {
  const Board& b = s.board;
  for (int k = 0; k < 6; ++k) {
    const int n = b.Next(hex, k);
    if (n < 0 || s.enemyHere[n] || !b.Land(n) || b.terrain[n] == kEvacuate) continue;
    bool enemyNext = false;
    for (int j = 0; j < 6; ++j) {
      const int m = b.Next(n, j);
      if (m >= 0 && s.enemyHere[m]) enemyNext = true;
    }
    if (!enemyNext) return true;
  }
  return false;
}

int PostureFor(const Situation& s, int hex, bool coastal) {
  if (coastal) return kPostureStandfast;
  if (s.threat[hex] > 0 && !CanRetreat(s, hex)) return kPostureStandfast;
  return kPostureDefend;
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
    std::vector<int> here;
    for (int v : s.view.own)
      if (s.UnitHex(v) == hex) here.push_back(v);
    for (int v : here) {
      coastal = coastal || s.game.Units[v].UnitType == kCost;
      attacking = attacking || s.game.AttackOrders[v][1] > 0;
    }
    if (attacking) continue;  // the combat sets the attackers' posture
    const int posture = PostureFor(s, hex, coastal);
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
