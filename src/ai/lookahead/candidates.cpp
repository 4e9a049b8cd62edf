#include "ai/lookahead/candidates.h"

#include <algorithm>
#include <cstdlib>

#include "ai/ai_names.h"
#include "ai/attack_planner.h"
#include "ai/move_planner.h"
#include "ai/objectives.h"

namespace ostrel {

namespace {

// How the variants weigh the enemy's threat, percent of the normal weight.
constexpr int kCautious = 170, kBold = 50, kBolder = 20;
// Of the planned attacks, the weakest this many are each left out in turn.
constexpr int kDroppedAttacks = 3;
// The earlier evacuation sets off the AXIS units with fewer than this many
// Movement phases to spare.
constexpr int kEarlySpare = 3;

struct Knobs {
  std::string name;
  int threatPercent = 100;
  int drop = -1;          // the planned attack left out (-1 none)
  bool attacks = true;    // false: no attack at all
  uint32_t stream = 0;    // 0: the normal planner's stream
  bool early = false;     // the AXIS sets off for the Evacuate hexes sooner
};

// AXIS units the schedule keeps back that have little time to spare.
std::vector<int> EarlyEvacuees(const Situation& s) {
  std::vector<int> out;
  if (s.side != kAxis) return out;
  const int left = s.EvacuationTurnsLeft();
  for (int u : s.view.own) {
    const int need = s.EvacuationNeed(u);
    if (!s.evacuee[size_t(u)] && need < kNever && need + kEarlySpare > left) out.push_back(u);
  }
  return out;
}

std::string Points(long hundredths) {
  const long tenths = (hundredths >= 0 ? hundredths + 5 : hundredths - 5) / 10;
  const long whole = std::labs(tenths) / 10, part = std::labs(tenths) % 10;
  return std::string(tenths < 0 ? "-" : "+") + std::to_string(whole) + "." + std::to_string(part);
}

std::string Label(const Game& game, int hex) {
  const int columns = std::max<int>(1, game.MapColumns);
  return HexName(game, hex % columns, hex / columns);
}

// The orders of one planned attack, with the plan's counts updated.
void AddAttack(const Situation& s, const PlannedAttack& a, Candidate& c, std::vector<int>& occupied,
               std::vector<int>& strengthAt, std::vector<char>& used) {
  std::string from;
  for (size_t i = 0; i < a.attackers.size(); ++i) {
    const AttackerSpot& spot = a.attackers[i];
    const int here = s.UnitHex(spot.unit), to = s.board.Hex(spot.column, spot.row);
    const int strength = s.game.Units[spot.unit].Strength;
    used[size_t(spot.unit)] = 1;
    if (to != here) {
      Order m;
      m.kind = Order::kMove;
      m.unit = spot.unit;
      m.hex = to;
      c.orders.push_back(m);
      --occupied[size_t(here)];
      ++occupied[size_t(to)];
      strengthAt[size_t(here)] -= strength;
      strengthAt[size_t(to)] += strength;
    }
    Order o;
    o.kind = Order::kAttack;
    o.unit = spot.unit;
    o.hex = a.target;
    o.lastOfGroup = i + 1 == a.attackers.size();
    c.orders.push_back(o);
    if (!from.empty()) from += ",";
    from += HexName(s.game, spot.column, spot.row);
  }
  c.orders.back().summary = "attack " + Label(s.game, a.target) + " from " + from + " odds " +
                            a.forecast.odds + " expect " + Points(a.value);
}

Candidate Build(const Situation& base, const SideMemory& memory, const AiRandom& random,
                uint32_t salt, const Knobs& k) {
  Situation s = base;
  if (k.threatPercent != 100)
    for (int& t : s.threat) t = t * k.threatPercent / 100;
  Candidate c;
  c.name = k.name;
  if (k.early) c.departed = EarlyEvacuees(s);
  for (int u : c.departed) s.evacuee[size_t(u)] = 1;
  c.random = k.stream == 0 ? random : AiRandom(salt ^ k.stream, s.side);
  std::vector<int> occupied = s.ownCount, strengthAt = s.ownStrength;
  std::vector<char> used(size_t(kMaxUnits + 1), 0);
  if (k.attacks) {
    std::vector<int> plannedAt = occupied;
    std::vector<char> plannedUsed = used;
    const std::vector<PlannedAttack> attacks = PlanAttacks(s, plannedAt, plannedUsed);
    for (int i = 0; i < int(attacks.size()); ++i)
      if (i != k.drop) AddAttack(s, attacks[size_t(i)], c, occupied, strengthAt, used);
  }
  c.objective = memory.objective;
  const Objectives goals(s, c.objective);
  for (const Order& o : PlanMoves(s, goals, c.random, occupied, strengthAt, used)) c.orders.push_back(o);
  return c;
}

}  // namespace

std::vector<Candidate> MakeCandidates(const Situation& s, const SideMemory& memory,
                                      const AiRandom& random, uint32_t salt, int most) {
  // Most telling first: the budget may stop the list short.
  std::vector<Knobs> knobs{{"plan", 100, -1, true, 0}, {"held line", kCautious, -1, true, 0}};
  // The attacks the normal plan makes, the weakest last.
  std::vector<int> occupied = s.ownCount;
  std::vector<char> used(size_t(kMaxUnits + 1), 0);
  const std::vector<PlannedAttack> attacks = PlanAttacks(s, occupied, used);
  const int n = int(attacks.size());
  if (n > 0) knobs.push_back({"no attacks", 100, -1, false, 0});
  if (!EarlyEvacuees(s).empty()) knobs.push_back({"earlier evacuation", 100, -1, true, 0, true});
  knobs.push_back({"bold", kBold, -1, true, 0});
  knobs.push_back({"bolder", kBolder, -1, true, 0});
  for (int i = n - 1; i >= 0 && i >= n - kDroppedAttacks; --i)
    knobs.push_back({"without " + Label(s.game, attacks[size_t(i)].target), 100, i, true, 0});
  knobs.push_back({"other moves", 100, -1, true, 0x5EEDu});
  if (n > 0) knobs.push_back({"held line, no attacks", kCautious, -1, false, 0});
  std::vector<Candidate> out;
  for (const Knobs& k : knobs) {
    if (int(out.size()) >= most) break;
    out.push_back(Build(s, memory, random, salt, k));
  }
  return out;
}

std::vector<Candidate> MakeExploitationCandidates(const Situation& s, const SideMemory& memory,
                                                  const AiRandom& random, uint32_t salt) {
  std::vector<Candidate> out;
  for (const Knobs& k : {Knobs{"plan", 100, -1, false, 0}, Knobs{"held line", kCautious, -1, false, 0},
                         Knobs{"bold", kBold, -1, false, 0}})
    out.push_back(Build(s, memory, random, salt, k));
  Candidate stay;
  stay.name = "stay";
  stay.objective = memory.objective;
  stay.random = random;
  out.push_back(stay);
  return out;
}

}  // namespace ostrel
