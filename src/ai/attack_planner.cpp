#include "ai/attack_planner.h"

#include <algorithm>

#include "rules/combat_gather.h"
#include "rules/combat_odds.h"
#include "rules/supply_sources.h"

namespace ostrel {

namespace {

constexpr int kMaxStack = 3;
constexpr int kMaxGroup = 6;
constexpr int kBeginnersGroup = 2;  // the easy level attacks in small groups
constexpr long kWorthwhile = 50;
constexpr long kNearlyAsGood = 60;  // hundredths of a point below the best
constexpr int kSpotJitter = 40;     // of a spot's score (100 a terrain step)
constexpr int kDoorwayWorth = 800;  // driving the enemy from in front of the exits  // hundredths of a point an attack must be expected to gain

struct Candidate {
  int unit = 0, spot = -1;
};

// Retreat preference of the defenders for `n` (the rules' table, on the
// attacker's knowledge): 1 or more means a retreating unit may go there.
int RetreatScore(const Situation& s, int n, const std::vector<int>& occupied) {
  const Board& b = s.board;
  if (occupied[n] > 0) return -1;
  const int t = b.terrain[n];
  if (t == kEvacuate || t == kOcean) return -2;
  if (t == kVolcano) return -3;
  const int theirs = s.side == kAxis ? 1 : -1;  // the defenders' control value
  if (b.control[n] == theirs && s.ownZone[n]) return 2;
  bool ownNext = false;
  for (int k = 0; k < 6; ++k) {
    const int m = b.Next(n, k);
    if (m >= 0 && occupied[m] > 0) ownNext = true;
  }
  if (!ownNext) return 6;
  return s.ownZone[n] ? 0 : 4;
}

int SupplyPointWorth(int stock) { return 60 + 600 / (std::max(stock, 0) + 1); }

class Planner {
 public:
  Planner(const Situation& s, std::vector<int>& occupied, std::vector<char>& used, AiRandom* random)
      : s_(s), occupied_(occupied), used_(used), random_(random), salt_(random ? random->Next() : 0),
        supplyLeft_(s.side == kAllied ? s.game.AlliedSupply : 1000), navyFree_(s.game.NavyFireUsed == 0) {}

  // Best target first, each with its best group of the units still free;
  // the others are valued again after each choice.
  std::vector<PlannedAttack> Run() {
    std::vector<PlannedAttack> plan;
    std::vector<char> done(s_.view.stacks.size(), 0);
    for (;;) {
      std::vector<std::pair<size_t, PlannedAttack>> offers;
      long top = 0;
      for (size_t i = 0; i < s_.view.stacks.size(); ++i) {
        if (done[i]) continue;
        PlannedAttack a = BestGroup(s_.view.stacks[i]);
        if (a.attackers.empty() || a.value < kWorthwhile) continue;
        top = std::max(top, a.value);
        offers.push_back({i, std::move(a)});
      }
      if (offers.empty()) break;
      // The best, or, with the side's own stream, any of those nearly as
      // good, so that no two games open alike.
      size_t chosen = 0;
      for (size_t k = 1; k < offers.size(); ++k)
        if (offers[k].second.value > offers[chosen].second.value) chosen = k;
      if (random_) {
        std::vector<size_t> near;
        for (size_t k = 0; k < offers.size(); ++k)
          if (offers[k].second.value >= top - std::max(kNearlyAsGood, top / 5)) near.push_back(k);
        chosen = near[size_t(random_->Below(int(near.size())))];
      }
      const int pick = int(offers[chosen].first);
      PlannedAttack best = offers[chosen].second;
      Commit(best);
      plan.push_back(best);
      done[size_t(pick)] = 1;
    }
    return plan;
  }

  // Every enemy stack without strength (the island's last, after the
  // blockade) is taken by one attacker, all of them in one plan: the
  // stacks the fewest units can reach first, each given the free unit
  // that could reach the fewest others, so that no unit another stack
  // needs goes where any unit would do.
  std::vector<PlannedAttack> Clearing() {
    const std::vector<EnemyStack>& stacks = s_.view.stacks;
    std::vector<std::vector<int>> reachers(stacks.size());  // units able to attack each stack
    std::vector<int> options(size_t(kMaxUnits + 1), 0);     // stacks each unit could attack
    for (size_t i = 0; i < stacks.size(); ++i)
      for (int u : s_.view.own) {
        if (used_[size_t(u)] || s_.game.Units[u].Strength <= 0 || SpotFor(u, stacks[i], occupied_) < 0) continue;
        reachers[i].push_back(u);
        ++options[size_t(u)];
      }
    std::vector<size_t> order(stacks.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return reachers[a].size() < reachers[b].size(); });
    std::vector<PlannedAttack> plan;
    const int most = s_.side == kAllied ? supplyLeft_ : int(stacks.size());
    for (size_t i : order) {
      if (int(plan.size()) >= most) break;
      const EnemyStack& e = stacks[i];
      int pick = -1, spot = -1;
      for (int u : reachers[i]) {
        if (used_[size_t(u)]) continue;
        const int at = SpotFor(u, e, occupied_);  // the room taken by those assigned before
        if (at < 0) continue;
        // Fewest other stacks it could take, then one already next to it.
        const bool there = at == s_.UnitHex(u);
        if (pick < 0 || options[size_t(u)] < options[size_t(pick)] ||
            (options[size_t(u)] == options[size_t(pick)] && there && spot != s_.UnitHex(pick))) {
          pick = u;
          spot = at;
        }
      }
      if (pick < 0) continue;
      PlannedAttack a;
      a.target = e.hex;
      a.attackers = {{pick, s_.board.Column(spot), s_.board.Row(spot)}};
      std::vector<int> occ = occupied_;
      a.value = Value(e, a.attackers, occ, a.forecast);
      if (a.value < kWorthwhile) continue;
      Commit(a);
      plan.push_back(a);
    }
    return plan;
  }

  // Each enemy stack as it comes (row by row), attacked with its best group
  // of the units still free when that is worth it.
  std::vector<PlannedAttack> Greedy() {
    greedy_ = true;
    std::vector<PlannedAttack> plan;
    for (const EnemyStack& e : s_.view.stacks) {
      PlannedAttack a = BestGroup(e);
      if (a.attackers.empty() || a.value < kWorthwhile) continue;
      Commit(a);
      plan.push_back(a);
    }
    return plan;
  }

 private:
  const Situation& s_;
  std::vector<int>& occupied_;
  std::vector<char>& used_;
  AiRandom* random_;
  uint64_t salt_;
  bool greedy_ = false;
  int supplyLeft_;
  // The navy fires once a turn: for the first planned attack it is offered.
  bool navyFree_;

  bool Spot(int n) const {
    return n >= 0 && s_.board.Land(n) && s_.board.terrain[n] != kEvacuate && !s_.enemyHere[n];
  }

  // The best hex next to the target for `unit`: its own when it stands next
  // to it already, else a reachable one with room, in supply, preferring
  // good ground without a river in between and little threat.
  // A little of the side's own stream on the score of a spot, the same for
  // the whole plan, that tells nearly equal spots apart.
  int Jitter(int unit, int hex) const {
    if (!random_) return 0;
    uint64_t z = salt_ ^ (uint64_t(unit) << 32) ^ uint64_t(hex);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return int((z ^ (z >> 31)) % kSpotJitter);
  }

  int SpotFor(int unit, const EnemyStack& e, const std::vector<int>& occ) const {
    const int here = s_.UnitHex(unit);
    const std::vector<int16_t>& supply = s_.SupplyHeldFor(unit);
    if (s_.board.Adjacent(here, e.hex)) return supply[here] <= kSupplyRange ? here : -1;
    int best = -1, bestScore = 0;
    for (int k = 0; k < 6; ++k) {
      const int n = s_.board.Next(e.hex, k);
      if (!Spot(n) || !s_.Reaches(unit, n) || occ[n] >= kMaxStack) continue;
      if (supply[n] > kSupplyRange) continue;
      const int back = (k + 3) % 6;  // from n towards the target
      int score = 100 * TerrainModifier(s_.board.terrain[n], 0) - s_.threat[n];
      if (s_.board.river[n] & kDirections[back]) score -= 150;
      score += Jitter(unit, n);
      if (best < 0 || score > bestScore) {
        best = n;
        bestScore = score;
      }
    }
    return best;
  }

  long Value(const EnemyStack& e, const std::vector<AttackerSpot>& group, std::vector<int>& occ,
             AttackForecast& out) const {
    const DefenderGuess d = GuessDefender(s_, e, occ);
    const AttackWorth w = WorthFor(s_, e);
    const bool fire = navyFree_ && NavyFireOffered(s_.game, d);
    long best = 0;
    bool any = false;
    for (int choice : {kAttack, kAssault}) {
      const AttackForecast f = ForecastAttack(s_.game, s_.side, group, d, choice, fire, w);
      if (!any || f.value > best) {
        best = f.value;
        out = f;
        any = true;
      }
    }
    long cost = 0;
    if (s_.side == kAllied) cost += long(group.size()) * SupplyPointWorth(supplyLeft_);
    // Attackers face the next enemy turn unprepared, in the open or not;
    // one that leaves a threatened place of value leaves it empty.
    for (const AttackerSpot& a : group) {
      const int h = s_.board.Hex(a.column, a.row);
      const int from = s_.UnitHex(a.unit);
      if (from != h && occ[from] == 0) cost += s_.keyValue[from] + s_.GarrisonWorth(from);
      const int strength = s_.game.Units[a.unit].Strength;
      cost += s_.ExpectedLoss(h, std::max(1, strength), s_.threat[h]) * w.lossPerCp / 500;
    }
    return best - cost;
  }

  PlannedAttack BestGroup(const EnemyStack& e) {
    PlannedAttack result;
    result.target = e.hex;
    std::vector<Candidate> candidates;
    for (int u : s_.view.own) {
      if (used_[size_t(u)] || s_.game.Units[u].Strength <= 0) continue;
      const int spot = SpotFor(u, e, occupied_);
      if (spot >= 0) candidates.push_back({u, spot});
    }
    std::vector<int> occ = occupied_;
    std::vector<AttackerSpot> group;
    std::vector<char> taken(candidates.size(), 0);
    long bestValue = 0;
    bool haveBest = false;
    const int most = greedy_ ? kBeginnersGroup : kMaxGroup;
    const int limit = std::min<int>(most, s_.side == kAllied ? supplyLeft_ : most);
    while (int(group.size()) < limit) {
      int pick = -1;
      long pickValue = 0;
      AttackForecast pickForecast;
      for (size_t i = 0; i < candidates.size(); ++i) {
        if (taken[i]) continue;
        const Candidate& c = candidates[i];
        const int here = s_.UnitHex(c.unit);
        if (c.spot != here && occ[c.spot] >= kMaxStack) continue;
        group.push_back({c.unit, s_.board.Column(c.spot), s_.board.Row(c.spot)});
        if (c.spot != here) ++occ[c.spot], --occ[here];
        AttackForecast f;
        const long v = Value(e, group, occ, f);
        if (c.spot != here) --occ[c.spot], ++occ[here];
        group.pop_back();
        if (pick < 0 || v > pickValue) {
          pick = int(i);
          pickValue = v;
          pickForecast = f;
        }
      }
      if (pick < 0) break;
      if (haveBest && pickValue <= bestValue && group.size() >= 2) break;
      const Candidate& c = candidates[size_t(pick)];
      taken[size_t(pick)] = 1;
      group.push_back({c.unit, s_.board.Column(c.spot), s_.board.Row(c.spot)});
      const int here = s_.UnitHex(c.unit);
      if (c.spot != here) ++occ[c.spot], --occ[here];
      if (!haveBest || pickValue > bestValue) {
        bestValue = pickValue;
        haveBest = true;
        result.attackers = group;
        result.forecast = pickForecast;
        result.value = pickValue;
      }
    }
    return result;
  }

  void Commit(PlannedAttack& a) {
    const EnemyStack& e = *s_.view.At(a.target);
    a.defender = GuessDefender(s_, e, occupied_);
    a.worth = WorthFor(s_, e);
    a.fire = navyFree_ && NavyFireOffered(s_.game, a.defender);
    if (a.fire) navyFree_ = false;
    for (const AttackerSpot& spot : a.attackers) {
      used_[size_t(spot.unit)] = 1;
      const int here = s_.UnitHex(spot.unit);
      const int to = s_.board.Hex(spot.column, spot.row);
      if (to != here) ++occupied_[to], --occupied_[here];
    }
    if (s_.side == kAllied) supplyLeft_ -= int(a.attackers.size());
  }
};

}  // namespace

AttackWorth WorthFor(const Situation& s, const EnemyStack& e) {
  const int side = s.side, nationality = e.nationality;
  AttackWorth w;
  if (side == kAxis) {
    const int rate = nationality == kBritish ? 300 : 200;
    w.killPerCp = rate;
    w.wipePerCp = rate;
    w.wipePerUnit = 100;
    w.vacate = 50;
    w.lossPerCp = 250;
    w.ownWipePerCp = 300;
    if (s.Doorway(e.hex)) w.vacate = kDoorwayWorth;
  } else {
    w.killPerCp = 250;
    w.wipePerCp = 250;
    w.wipePerUnit = 600;
    w.vacate = 80;
    w.lossPerCp = 150;
    w.ownWipePerCp = 150;
  }
  return w;
}

DefenderGuess GuessDefender(const Situation& s, const EnemyStack& e, const std::vector<int>& occupied) {
  DefenderGuess d;
  d.column = e.column;
  d.row = e.row;
  d.strength = e.estimate;
  d.armour = e.armour;
  d.nationality = e.nationality;
  d.coastal = e.coastal;
  d.units = std::max(1, e.count);
  d.canRetreat = false;
  for (int k = 0; k < 6; ++k) {
    const int n = s.board.Next(e.hex, k);
    if (n >= 0 && RetreatScore(s, n, occupied) >= 1) d.canRetreat = true;
  }
  return d;
}

std::vector<PlannedAttack> PlanAttacks(const Situation& s, std::vector<int>& occupied,
                                       std::vector<char>& used, AiRandom* random, bool greedy) {
  Planner p(s, occupied, used, random);
  if (greedy) return p.Greedy();
  const bool spent = !s.view.stacks.empty() &&
                     std::all_of(s.view.stacks.begin(), s.view.stacks.end(),
                                 [](const EnemyStack& e) { return e.estimate <= 0; });
  return spent ? p.Clearing() : p.Run();
}

}  // namespace ostrel
