#include "ai/objectives.h"

#include <algorithm>
#include <tuple>

#include "rules/supply_sources.h"

namespace ostrel {

namespace {

constexpr int kKeepSlack = 2;  // turns a kept objective may be farther than the best
constexpr int kExitDemand = 8;
constexpr int kExitHead = 12;
constexpr int kPortDemand = 4;
constexpr int kSourceHead = 6;

bool IsTank(const Game& game, int unit) { return game.Units[unit].UnitType == kTank; }

}  // namespace

Objectives::Objectives(const Situation& s, std::vector<int>& kept) : s_(s) {
  List();
  Fields();
  Assign(kept);
}

void Objectives::List() {
  const Game& game = s_.game;
  for (const EnemyStack& e : s_.view.stacks) {
    Objective o;
    o.hex = e.hex;
    o.enemy = true;
    // Enough for good odds; one unit against a stack without strength, or
    // one the blockade is to take it from.
    o.demand = e.estimate <= 0 || s_.EnemySpent() ? 1 : std::max(6, 3 * e.estimate);
    list_.push_back(o);
  }
  // Once the AXIS can no longer leave, only its stacks matter.
  if (s_.side != kAllied || s_.view.stacks.empty() || s_.EnemySpent()) return;
  // The ports the AXIS holds add to the ALLIED supply once taken, its two
  // supply sources cut its attacks off.
  for (const PortEntry& p : kPortTable) {
    const int h = s_.board.Hex(p.column, p.row);
    if (p.column >= game.MapColumns || p.row >= game.MapRows || s_.enemyHere[h]) continue;
    if (s_.board.control[h] == 1 || !s_.board.Land(h)) continue;
    Objective o;
    o.hex = h;
    o.demand = kPortDemand;
    o.head = p.points / 2;
    for (const HexRef& r : kAxisSupplySources)
      if (r.column == p.column && r.row == p.row) o.head += kSourceHead;
    list_.push_back(o);
  }
  // The AXIS leaves by the Evacuate hexes: the land in front of them is
  // worth holding while AXIS units remain.
  for (int h = 0; h < s_.board.Size(); ++h) {
    if (!s_.Doorway(h) || s_.enemyHere[h]) continue;
    Objective o;
    o.hex = h;
    o.demand = kExitDemand;
    o.head = kExitHead;
    list_.push_back(o);
  }
}

void Objectives::Fields() {
  const Board& b = s_.board;
  std::vector<char> blocked(size_t(b.Size()), 0);
  for (int h = 0; h < b.Size(); ++h) blocked[h] = s_.enemyHere[h];
  const int nationality = s_.side == kAllied ? kAmerican : kGerman;
  for (const Objective& o : list_) {
    std::vector<std::pair<int, int>> sources;
    if (o.enemy) {
      for (int k = 0; k < 6; ++k) {
        const int n = b.Next(o.hex, k);
        if (n >= 0 && b.Land(n) && !s_.enemyHere[n] && b.terrain[n] != kEvacuate) sources.push_back({n, 0});
      }
    } else {
      sources.push_back({o.hex, 0});
    }
    foot_.push_back(b.DistanceTo(sources, nationality, false, blocked, {}));
    tank_.push_back(b.DistanceTo(sources, nationality, true, blocked, {}));
  }
}

int Objectives::Turns(int unit, int objective) const {
  const auto& field = IsTank(s_.game, unit) ? tank_[size_t(objective)] : foot_[size_t(objective)];
  const int d = field[size_t(s_.UnitHex(unit))];
  if (d >= kFar) return kNever;
  const int allowance = std::max(1, s_.game.Units[unit].Allowance());
  return (d - list_[size_t(objective)].head + allowance - 1) / allowance;
}

void Objectives::Assign(std::vector<int>& kept) {
  target_.assign(size_t(kMaxUnits + 1), -1);
  index_.assign(size_t(kMaxUnits + 1), -1);
  if (kept.size() < size_t(kMaxUnits + 1)) kept.assign(size_t(kMaxUnits + 1), -1);
  std::vector<int> demand;
  for (const Objective& o : list_) demand.push_back(o.demand);
  auto give = [&](int u, int o) {
    index_[size_t(u)] = o;
    target_[size_t(u)] = list_[size_t(o)].hex;
    demand[size_t(o)] -= std::max(1, int(s_.game.Units[u].Strength));
  };
  std::vector<std::tuple<int, int, int>> pairs;  // (turns, unit, objective)
  for (int u : s_.view.own)
    for (size_t o = 0; o < list_.size(); ++o) {
      const int t = Turns(u, int(o));
      if (t < kNever) pairs.push_back({t, u, int(o)});
    }
  std::stable_sort(pairs.begin(), pairs.end());
  std::vector<int> best(size_t(kMaxUnits + 1), kNever);
  for (auto [t, u, o] : pairs) best[size_t(u)] = std::min(best[size_t(u)], t);
  // Units keep the objective they had, unless it is gone or much farther.
  for (int u : s_.view.own) {
    const int hex = kept[size_t(u)];
    for (size_t o = 0; o < list_.size() && hex >= 0; ++o) {
      if (list_[o].hex != hex) continue;
      if (Turns(u, int(o)) <= best[size_t(u)] + kKeepSlack) give(u, int(o));
      break;
    }
  }
  for (auto [t, u, o] : pairs)
    if (index_[size_t(u)] < 0 && demand[size_t(o)] > 0) give(u, o);
  // Anyone left over goes for the nearest objective.
  for (auto [t, u, o] : pairs)
    if (index_[size_t(u)] < 0) give(u, o);
  for (int u : s_.view.own) kept[size_t(u)] = target_[size_t(u)];
}

int Objectives::Distance(int unit, int hex) const {
  const int o = unit < int(index_.size()) ? index_[size_t(unit)] : -1;
  if (o < 0) return kFar;
  const auto& field = IsTank(s_.game, unit) ? tank_[size_t(o)] : foot_[size_t(o)];
  return field[size_t(hex)];
}

}  // namespace ostrel
