#include "ai/situation.h"

#include <algorithm>

#include "ai/quiet_player.h"
#include "rules/combat_odds.h"
#include "rules/hexside_cost_rule.h"
#include "rules/reach.h"
#include "rules/stacks.h"
#include "rules/supply_paths.h"
#include "rules/supply_sources.h"
#include "rules/zones_of_control.h"

namespace ostrel {

namespace {

constexpr int kNoSupply = 100;
// Movement points the evacuation field adds for entering an enemy zone and
// for an enemy stack in the way.
constexpr int kThroughZone = 3, kThroughEnemy = 10;
constexpr int kGarrisonValue = 500;
// Worth of holding a threatened place, hundredths of a point.
constexpr int kCityValue = 300, kTownValue = 100, kPortValue = 100, kPortPointValue = 20,
              kSourceValue = 400;

// Movement points the planner assumes for an enemy stack.
int EnemyAllowance(const EnemyStack& s) {
  if (s.form == StackForm::kShown && s.topType == kCost) return 2;
  if (s.German()) return 6;
  if (s.nationality == kItalian) return 4;
  return s.tankMark ? 6 : 4;
}

}  // namespace

Situation::Situation(const Game& g, int side_, const SideMemory& memory_)
    : game(g), side(side_), board(g), view(g, side_, memory_.sight), memory(memory_) {
  const int size = board.Size();
  ownCount.assign(size_t(size), 0);
  ownStrength.assign(size_t(size), 0);
  enemyHere.assign(size_t(size), 0);
  for (int u : view.own) {
    const int h = UnitHex(u);
    ++ownCount[h];
    ownStrength[h] += game.Units[u].Strength;
  }
  for (const EnemyStack& s : view.stacks) enemyHere[s.hex] = 1;
  BuildReach();
  BuildOwnZone();
  BuildThreat();
  BuildFields();
  ScheduleEvacuation();
  ValueKeyHexes();
}

void Situation::ValueKeyHexes() {
  const int size = board.Size();
  keyValue.assign(size_t(size), 0);
  const int own = side == kAxis ? -1 : 1;
  for (int h = 0; h < size; ++h) {
    if (board.control[h] != own || threat[h] <= 0) continue;
    const int t = board.terrain[h];
    int value = t == kCity ? kCityValue : t == kTown ? kTownValue : 0;
    for (const PortEntry& p : kPortTable)
      if (board.Hex(p.column, p.row) == h) value += kPortValue + kPortPointValue * p.points;
    if (side == kAxis)
      for (const HexRef& r : kAxisSupplySources)
        if (board.Hex(r.column, r.row) == h) value += kSourceValue;
    keyValue[h] = value;
  }
}

// Supply costs with an own unit standing in each hex: one step on from a
// neighbour's cost, which an enemy zone no longer stops. Traced from
// `from` (-1: no hex) with `selected` the selected unit, whose being a
// TANK closes the mountains to the trace.
std::vector<int16_t> Situation::Held(Game& scratch, int from, int selected) const {
  QuietPlayer quiet;
  scratch.SelectedUnit = int16_t(selected);
  TraceSupplyCosts(scratch, quiet, side, from < 0 ? -1 : board.Column(from), from < 0 ? -1 : board.Row(from));
  scratch.SelectedUnit = 0;
  const std::vector<int16_t> costs = board.grid.Read(scratch.PathCostMap);
  const bool tank = selected > 0 && game.Units[selected].UnitType == kTank;
  std::vector<int16_t> held = costs;
  for (int h = 0; h < board.Size(); ++h)
    for (int k = 0; k < 6; ++k) {
      const int m = board.Next(h, k);
      if (m < 0 || costs[m] >= kNoSupply) continue;
      const int cost = costs[m] + board.StepCost(m, (k + 3) % 6, 0, tank);
      if (cost < held[h]) held[h] = int16_t(cost);
    }
  return held;
}

bool Situation::SupplySource(int hex) const {
  const int t = board.terrain[hex];
  if (side == kAllied) return board.control[hex] == 1 && (t == kTown || t == kCity || t == kBeach);
  for (const HexRef& r : kAxisSupplySources)
    if (board.Hex(r.column, r.row) == hex && board.control[hex] == -1) return true;
  return false;
}

const std::vector<int16_t>& Situation::SupplyHeldFor(int unit) const {
  return game.Units[unit].UnitType == kTank ? supplyHeldTank : supplyHeld;
}

int Situation::UnitHex(int unit) const {
  const UnitRecord& u = game.Units[unit];
  return board.Hex(u.Column, u.Row);
}

void Situation::BuildReach() {
  reach.assign(size_t(kMaxUnits + 1), {});
  // The supply trace works on the map's layers: a copy of its own.
  Game scratch = game;
  QuietPlayer quiet;
  scratch.SelectedUnit = 0;
  RefreshMaps(scratch, quiet, 0);
  // Supply as an attack declaration traces it, from no unit's hex.
  TraceSupplyCosts(scratch, quiet, side, -1, -1);
  supply = board.grid.Read(scratch.PathCostMap);
  int tank = 0;
  for (int u : view.own)
    if (tank == 0 && game.Units[u].UnitType == kTank) tank = u;
  supplyHeld = Held(scratch, -1, 0);
  supplyHeldTank = tank > 0 ? Held(scratch, -1, tank) : supplyHeld;
  // A unit standing on a source never traces from it: its supply there
  // comes from the others.
  for (int h = 0; h < board.Size(); ++h) {
    if (supply[h] >= kNoSupply || !SupplySource(h)) continue;
    supplyHeld[h] = Held(scratch, h, 0)[h];
    if (tank > 0) supplyHeldTank[h] = Held(scratch, h, tank)[h];
  }
  for (int u : view.own) {
    const UnitRecord& rec = game.Units[u];
    std::vector<int16_t>& r = reach[size_t(u)];
    if (rec.MovesLeft >= 1) {
      r = board.grid.Read(ReachOf(game, u));
    } else {
      // It cannot move, but it stands where it is (and may attack from there).
      r.assign(size_t(board.Size()), -1);
    }
    r[size_t(UnitHex(u))] = std::max<int16_t>(r[size_t(UnitHex(u))], 0);
  }
}

void Situation::BuildOwnZone() {
  const std::vector<int16_t> z = board.grid.Read(ZocOf(game, side ^ 1));
  ownZone.assign(z.size(), 0);
  for (size_t i = 0; i < z.size(); ++i) ownZone[i] = z[i] != 0;
}

void Situation::BuildThreat() {
  const int size = board.Size();
  threat.assign(size_t(size), 0);
  enemyReach.assign(size_t(size), 0);
  enemyLeft.assign(size_t(size), -1);
  std::vector<int> stamp(size_t(size), -1), left(size_t(size), -1);
  std::vector<int> queue;
  if (EnemySpent()) return;
  for (size_t si = 0; si < view.stacks.size(); ++si) {
    const EnemyStack& s = view.stacks[si];
    if (s.estimate <= 0) continue;
    const int allowance = EnemyAllowance(s);
    // Points left on arriving, best first (a small label-correcting search).
    std::fill(left.begin(), left.end(), -1);
    left[s.hex] = allowance;
    queue.assign(1, s.hex);
    for (size_t qi = 0; qi < queue.size(); ++qi) {
      const int h = queue[qi];
      if (h != s.hex && ownZone[h]) continue;  // entering a zone ends the move
      for (int k = 0; k < 6; ++k) {
        const int n = board.Next(h, k);
        if (n < 0 || ownCount[n] > 0) continue;
        const int cost = board.StepCost(h, k, s.nationality, s.tankMark);
        if (cost >= 100) continue;
        const int rest = left[h] - cost;
        if (rest < 0 || rest <= left[n]) continue;
        left[n] = rest;
        queue.push_back(n);
      }
    }
    for (int h = 0; h < size; ++h) {
      if (left[h] < 0) continue;
      if (h != s.hex) {
        enemyReach[h] = 1;
        enemyLeft[h] = std::max(enemyLeft[h], left[h]);
      }
      auto mark = [&](int x) {
        if (stamp[x] == int(si)) return;
        stamp[x] = int(si);
        threat[x] += s.estimate;
      };
      mark(h);
      for (int k = 0; k < 6; ++k)
        if (board.Next(h, k) >= 0) mark(board.Next(h, k));
    }
  }
}

void Situation::BuildFields() {
  const int size = board.Size();
  std::vector<char> blocked(size_t(size), 0);
  for (int h = 0; h < size; ++h) blocked[h] = enemyHere[h];
  const std::vector<int16_t> zone = board.grid.Read(ZocOf(game, side));
  // On the way to the exits an enemy zone costs a little; an enemy stack
  // in the way is to be driven off or gone round, which takes a turn or
  // two, but it does not close the way (the schedule must count on it).
  std::vector<int> extra(size_t(size), 0);
  for (int h = 0; h < size; ++h) extra[h] = enemyHere[h] ? kThroughEnemy : zone[h] != 0 ? kThroughZone : 0;

  if (side == kAxis) {
    std::vector<std::pair<int, int>> exits;
    for (int h = 0; h < size; ++h) {
      if (board.terrain[h] != kEvacuate) continue;
      // The western exit closes after turn 3: the schedule counts on the
      // others (a unit that reaches it while it is open may still use it).
      if (ClosingExit(h)) continue;
      exits.push_back({h, 0});
    }
    evacItalian = board.DistanceTo(exits, kItalian, false, {}, extra);
    evacGerman = board.DistanceTo(exits, kGerman, false, {}, extra);
  }
  std::vector<std::pair<int, int>> nearEnemy;
  for (const EnemyStack& s : view.stacks)
    for (int k = 0; k < 6; ++k) {
      const int n = board.Next(s.hex, k);
      if (n >= 0 && !enemyHere[n] && board.Land(n)) nearEnemy.push_back({n, 0});
    }
  toEnemy = board.DistanceTo(nearEnemy, kAmerican, false, blocked, {});
}

// A beginner's evacuation starts late: the schedule is made again with
// his one phase to spare.
void Situation::BeginnersView() {
  beginner = true;
  ScheduleEvacuation();
}

// Each AXIS unit gets the latest Movement phase in which the Evacuate
// hexes still have room for it, nearest units the latest; a unit whose
// phase leaves it too little time to spare (or none at all) starts now.
void Situation::ScheduleEvacuation() {
  evacuee.assign(size_t(kMaxUnits + 1), 0);
  if (side != kAxis) return;
  const int first = game.Turn, last = kLastEvacuationTurn;
  std::vector<std::pair<int, int>> needs;  // (turns needed, unit)
  for (int u : view.own)
    if (EvacuationNeed(u) < kNever) needs.push_back({EvacuationNeed(u), u});
  std::stable_sort(needs.begin(), needs.end());
  // After the blockade a unit that still gets away is worth its initial
  // strength, and there is nothing left to hold.
  if (first > last) {
    for (auto [need, u] : needs) evacuee[size_t(u)] = 1;
    return;
  }
  // Phases to spare for the roads being crowded, or cut by the enemy
  // closing in on the exits in the last turns; a beginner keeps one.
  const int spare = beginner ? 1 : kEvacuationSpare;
  std::vector<int> room(size_t(std::max(0, last - first + 1)), kEvacuationsPerTurn);
  for (auto [need, u] : needs) {
    int slot = -1;
    for (int t = last; t >= first; --t)
      if (room[size_t(t - first)] > 0 && t >= first + need - 1) {
        slot = t;
        break;
      }
    if (slot >= 0) --room[size_t(slot - first)];
    // A unit that can no longer get there in time stays to hold ground
    // rather than walk to the coast for nothing.
    if (need > last - first + 1) continue;
    evacuee[size_t(u)] = slot < 0 || slot - (need - 1) <= first + spare || memory.departed[size_t(u)];
  }
}

int Situation::GarrisonWorth(int hex) const {
  return board.terrain[hex] == kCity && board.control[hex] == (side == kAxis ? -1 : 1) ? kGarrisonValue : 0;
}

bool Situation::ClosingExit(int hex) const {
  return board.Column(hex) == hexside_rule::kClosingEvacuateColumn &&
         board.Row(hex) == hexside_rule::kClosingEvacuateRow;
}

bool Situation::Doorway(int hex) const {
  if (!board.Land(hex) || board.terrain[hex] == kEvacuate) return false;
  for (int k = 0; k < 6; ++k) {
    const int n = board.Next(hex, k);
    if (n >= 0 && board.terrain[n] == kEvacuate && !ClosingExit(n)) return true;
  }
  return false;
}

int Situation::EvacuationNeed(int unit) const {
  const UnitRecord& u = game.Units[unit];
  const int dist = EvacField(unit)[UnitHex(unit)];
  const int allowance = std::max(1, u.Allowance());
  // Entering an Evacuate hex costs 3: a slow unit without the minimum move
  // (a coastal defence unit) never gets there.
  const bool minimumMove = u.UnitType < kTank || u.Nationality == kGerman;
  if (dist >= kFar || (allowance < kEvacuateCost && !minimumMove)) return kNever;
  // This phase it has the points it has left (fewer after a Delay, say).
  const int now = game.Phase == kPhaseMovement && u.MovesLeft >= 0 ? std::min<int>(u.MovesLeft, allowance) : allowance;
  if (dist <= now) return 1;
  return 1 + (dist - now + allowance - 1) / allowance;
}

const std::vector<int>& Situation::EvacField(int unit) const {
  return game.Units[unit].Nationality == kItalian ? evacItalian : evacGerman;
}

int Situation::EvacuationTurnsLeft() const { return kLastEvacuationTurn - game.Turn + 1; }

bool Situation::EnemySpent() const { return side == kAllied && game.Turn >= kLastEvacuationTurn; }

int Situation::ExpectedLoss(int hex, int strength, int attack) const {
  if (attack <= 0 || strength <= 0) return 0;
  const int column = OddsColumn(attack, strength, 0);
  const int modifier = TerrainModifier(board.terrain[hex], 0);
  long sum = 0;
  for (int roll = 1; roll <= 6; ++roll) {
    const std::string cell = CrtCell(game, column, roll + modifier);
    if (cell.size() < 2) continue;
    for (size_t at = 0; at + 1 < cell.size(); at += 2) {
      const std::string code = cell.substr(at, 2);
      if (code == "D1") sum += 100;
      else if (code == "D2") sum += 200;
      else if (code == "D4") sum += 400;
      else if (code == "R1") sum += 50;
      else if (code == "R2") sum += 100;
    }
  }
  return int(std::min<long>(sum / 6, long(strength) * 100));
}

}  // namespace ostrel
