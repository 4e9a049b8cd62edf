#include "ai/move_planner.h"

#include <algorithm>
#include <cstdint>
#include <string>

#include "rules/combat_odds.h"
#include "rules/supply_sources.h"

namespace ostrel {

namespace {

constexpr int kMaxStack = 3;
constexpr int kFarFromExits = 4;  // movement phases
constexpr long kEasyGap = 3;       // movement points left to the enemy at a gap that is wide open
// Scores are hundredths of a point.
constexpr long kGroundStep = 60;       // a terrain die-roll modifier of +1 to the defence
constexpr long kPerPointToExit = 100;  // a movement point nearer the exits, for a unit leaving
constexpr long kPerPointToExitLater = 5;
constexpr long kPerPointToGoal = 40;   // a movement point nearer its objective (ALLIED)
constexpr long kDoorwayKeptFree = 400;
constexpr long kOutOfSupply = 300;     // a hex from which no attack could be declared
constexpr long kNoField = 200, kNoGoal = 60;  // distances assumed where none is known
constexpr long kPairWorth = 80;        // joining a lone unit of the own division (ALLIED)
constexpr size_t kBeginnersChoice = 3;  // the easy level: one of the three best hexes
constexpr long kBeginnersSlack = 200;   // within two points of the best
constexpr long kBeginnersPerPointToEnemy = 20;  // the easy AXIS's pull towards the enemy
constexpr long kBackAgain = 200;       // going back to the hex the unit came from
constexpr int kNearlyAll = 95;         // percent of a stack's strength: all but destroyed

struct Scored {
  int hex = -1;
  long score = 0;
  uint32_t draw = 0;  // breaks ties
};

// Own CP lost are worth this many hundredths of a point.
int LossWorth(int side) { return side == kAxis ? 250 : 150; }

// A stack the enemy can all but destroy where it stands (the loss to
// expect nearly all its strength) is worth this much more per CP: a unit
// gone, not worn down, and a free kill offered to the enemy.
int WipeWorth(int side) { return side == kAxis ? 200 : 300; }

// The loss to expect in `hex` if all the enemy that can reach it attacks,
// at half weight: it will not all come to one hex; with the wipe-out's
// worth besides where the stack would be all but destroyed. `wipe`: the
// unit's loss matters beyond its CP (not for a unit on its way to the
// exits, nor for one the blockade is to take anyway). Not for a beginner,
// who does not look at the enemy's threat so closely, nor in a city the
// side holds, which is held to the last.
long Danger(const Situation& s, int hex, int strength, bool wipe = true) {
  strength = std::max(1, strength);
  const int loss = s.ExpectedLoss(hex, strength, s.threat[hex]);
  long danger = long(loss) * LossWorth(s.side) / 200;
  if (wipe && !s.beginner && s.GarrisonWorth(hex) == 0 && loss >= strength * kNearlyAll)
    danger += long(strength) * WipeWorth(s.side);
  return danger;
}

long Ground(const Situation& s, int hex) {
  return kGroundStep * TerrainModifier(s.board.terrain[hex], 0);
}

// A threatened place of value wants a unit in it (the first one counts);
// a neighbour of it the enemy could walk into, outside the own zones,
// is a gap in its screen worth filling, the more so the easier the enemy
// gets there.
long Holding(const Situation& s, int hex, const std::vector<int>& occupied, int here) {
  const int others = occupied[hex] - (hex == here ? 1 : 0);
  if (others > 0) return 0;
  long worth = s.keyValue[hex];
  if (!s.enemyReach[hex] || s.ownZone[hex]) return worth;
  const long ease = std::min<long>(1 + s.enemyLeft[hex], kEasyGap);
  for (int k = 0; k < 6; ++k) {
    const int n = s.board.Next(hex, k);
    if (n >= 0 && s.keyValue[n] > 0) worth = std::max<long>(worth, s.keyValue[n] * ease / kEasyGap);
  }
  return worth;
}

long ScoreAxis(const Situation& s, int unit, int hex, int strengthThere, long holding) {
  const UnitRecord& u = s.game.Units[unit];
  const std::vector<int>& evac = s.EvacField(unit);
  const long dist = evac.empty() || evac[hex] >= kFar ? kNoField : evac[hex];
  if (MustEvacuate(s, unit)) return -dist * kPerPointToExit - Danger(s, hex, strengthThere + u.Strength, false) / 2;
  const bool getsAway = s.EvacuationNeed(unit) <= s.EvacuationTurnsLeft();
  const long danger = Danger(s, hex, strengthThere + u.Strength, getsAway);
  // The hexes in front of the exits are kept free for the units leaving.
  const long doorway = dist <= kEvacuateCost ? kDoorwayKeptFree : 0;
  // A beginner goes for the enemy with the units that are not leaving.
  const long toward = s.beginner ? -kBeginnersPerPointToEnemy * std::min<long>(s.toEnemy[hex], kNoGoal) : 0;
  return Ground(s, hex) - danger - kPerPointToExitLater * dist - doorway + holding + toward;
}

// The side that must clear the island weighs the danger less than the
// side that must get away.
long ScoreAllied(const Situation& s, const Objectives& goals, int unit, int hex, int strengthThere,
                 long holding) {
  const UnitRecord& u = s.game.Units[unit];
  int d = goals.Distance(unit, hex);
  if (d >= kFar) d = s.toEnemy[hex];
  const long dist = d >= kFar ? kNoGoal : d;
  long score = -dist * kPerPointToGoal + Ground(s, hex) - Danger(s, hex, strengthThere + u.Strength) * 2 / 3;
  if (s.SupplyHeldFor(unit)[hex] > kSupplyRange) score -= kOutOfSupply;
  return score + holding;
}

// An own city, a supply source and a landing place, is held by one unit
// even before the enemy comes near (a walk-in takes it for nothing); the
// unit leaving for the exits excepted.
long Garrison(const Situation& s, int unit, int hex, const std::vector<int>& occupied, int here) {
  if (MustEvacuate(s, unit) || s.EnemySpent()) return 0;
  return occupied[hex] - (hex == here ? 1 : 0) > 0 ? 0 : s.GarrisonWorth(hex);
}

// ALLIED units of one division in a hex project a zone of control and
// attack with the division's bonus: a hex where a unit of the same
// division will stand alone is worth joining.
long Pairing(const Situation& s, int unit, int hex, const std::vector<std::vector<int>>& settled) {
  if (s.side != kAllied || s.beginner) return 0;
  const std::string division = s.game.Units[unit].DivisionText();
  if (division == "   " || settled[size_t(hex)].size() != 1) return 0;
  return s.game.Units[settled[size_t(hex)][0]].DivisionText() == division ? kPairWorth : 0;
}

std::vector<Scored> Candidates(const Situation& s, const Objectives& goals, AiRandom& random, int unit,
                               const std::vector<int>& occupied, const std::vector<int>& strengthAt,
                               const std::vector<std::vector<int>>& settled) {
  std::vector<Scored> out;
  const int here = s.UnitHex(unit);
  for (int h = 0; h < s.board.Size(); ++h) {
    if (!s.Reaches(unit, h) || s.enemyHere[h]) continue;
    if (s.board.terrain[h] == kEvacuate || !s.board.Land(h)) continue;
    if (h != here && occupied[h] >= kMaxStack) continue;
    const int there = strengthAt[h] - (h == here ? s.game.Units[unit].Strength : 0);
    const long back = h != here && h == s.memory.cameFrom[size_t(unit)] ? kBackAgain : 0;
    const long holding = Holding(s, h, occupied, here) + Pairing(s, unit, h, settled) +
                         Garrison(s, unit, h, occupied, here) - back;
    const long score = s.side == kAxis ? ScoreAxis(s, unit, h, there, holding)
                                       : ScoreAllied(s, goals, unit, h, there, holding);
    out.push_back({h, score, uint32_t(random.Next())});
  }
  std::sort(out.begin(), out.end(), [](const Scored& a, const Scored& b) {
    return a.score != b.score ? a.score > b.score : a.draw != b.draw ? a.draw < b.draw : a.hex < b.hex;
  });
  return out;
}

}  // namespace

bool MustEvacuate(const Situation& s, int unit) {
  return s.side == kAxis && unit < int(s.evacuee.size()) && s.evacuee[size_t(unit)];
}

std::vector<Order> PlanEvacuations(const Situation& s, std::vector<int>& occupied,
                                   std::vector<int>& strengthAt, std::vector<char>& used) {
  std::vector<Order> out;
  if (s.side != kAxis || s.game.Phase != kPhaseMovement) return out;
  for (int u : s.view.own) {
    if (used[size_t(u)]) continue;
    // A unit far from the eastern exits takes the western one while it is open.
    const bool farEast = s.EvacuationNeed(u) >= kFarFromExits;
    // The last chance: every unit that gets there goes.
    const bool now = MustEvacuate(s, u) || s.EvacuationTurnsLeft() <= 1;
    if (!now && !farEast) continue;
    for (int h = 0; h < s.board.Size(); ++h) {
      if (s.board.terrain[h] != kEvacuate || !s.Reaches(u, h)) continue;
      if (!now && !s.ClosingExit(h)) continue;
      Order o;
      o.kind = Order::kEvacuate;
      o.unit = u;
      o.hex = h;
      out.push_back(o);
      used[size_t(u)] = 1;
      const int here = s.UnitHex(u);
      --occupied[here];
      strengthAt[here] -= s.game.Units[u].Strength;
      break;
    }
  }
  return out;
}

std::vector<Order> PlanMoves(const Situation& s, const Objectives& goals, AiRandom& random,
                             std::vector<int>& occupied, std::vector<int>& strengthAt,
                             std::vector<char>& used) {
  // Units with the fewest places to go choose first.
  std::vector<std::pair<int, int>> order;
  for (int u : s.view.own) {
    if (used[size_t(u)]) continue;
    int count = 0;
    for (int h = 0; h < s.board.Size(); ++h) count += s.Reaches(u, h) ? 1 : 0;
    if (count <= 1) continue;  // nowhere to go but where it stands
    order.push_back({count, u});
  }
  std::stable_sort(order.begin(), order.end());
  // Where the units whose place is decided will stand: those that stay put,
  // then each as it is planned.
  std::vector<std::vector<int>> settled(size_t(s.board.Size()));
  for (int u : s.view.own)
    if (!used[size_t(u)] && std::none_of(order.begin(), order.end(), [u](auto& e) { return e.second == u; }))
      settled[size_t(s.UnitHex(u))].push_back(u);
  std::vector<Order> out;
  for (auto [count, u] : order) {
    (void)count;
    const std::vector<Scored> options = Candidates(s, goals, random, u, occupied, strengthAt, settled);
    if (options.empty()) continue;
    const int here = s.UnitHex(u);
    // A beginner takes one of the few best, not always the best (but goes
    // straight for the exits when leaving).
    size_t pick = 0;
    if (s.beginner && !MustEvacuate(s, u)) {
      size_t near = 1;
      while (near < std::min<size_t>(kBeginnersChoice, options.size()) &&
             options[near].score >= options.front().score - kBeginnersSlack)
        ++near;
      pick = size_t(random.Below(int(near)));
    }
    const int to = options[pick].hex;
    used[size_t(u)] = 1;
    settled[size_t(to)].push_back(u);
    if (to == here) continue;
    Order o;
    o.kind = Order::kMove;
    o.unit = u;
    o.hex = to;
    // The next best hexes, as long as they are better than staying.
    for (size_t i = 0; i < options.size() && options[i].hex != here; ++i)
      if (i != pick) o.fallback.push_back(options[i].hex);
    out.push_back(o);
    --occupied[here];
    ++occupied[to];
    strengthAt[here] -= s.game.Units[u].Strength;
    strengthAt[to] += s.game.Units[u].Strength;
  }
  return out;
}

}  // namespace ostrel
