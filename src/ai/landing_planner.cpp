/*
 * Turns the side's units due by this turn into landing orders, taking them in index order. MayLand
 * filters the hexes and LandingScore rates them. One occupancy count is shared, so earlier choices
 * steer later ones.
 */
#include "ai/landing_planner.h"

#include <algorithm>

#include "ai/move_planner.h"
#include "ai/situation.h"

namespace ostrel {

namespace {

constexpr int kMaxStack = 3;
constexpr int kFallbacks = 6;

// The landing rules: true when `unit` may land in `hex`.
bool MayLand(const Situation& s, int unit, int hex, const std::vector<int>& occupied) {
  const Board& b = s.board;
  if (occupied[hex] >= kMaxStack || s.enemyHere[hex]) return false;
  if (b.Column(hex) == 0 && b.Row(hex) == 0) return false;
  const int t = b.terrain[hex];
  if (s.side == kAllied) return b.control[hex] == 1 && (t == kTown || t == kCity || t == kBeach);
  if (b.control[hex] != -1) return false;
  // A city takes any AXIS unit type; kPara may also use terrain numbered below kHill, so the
  // enum's order matters.
  if (t == kCity) return true;
  return s.game.Units[unit].UnitType == kPara && t < kHill;
}

long LandingScore(const Situation& s, int hex, const std::vector<int>& occupied) {
  const long dist = s.toEnemy[hex] >= kFar ? 80 : s.toEnemy[hex];
  // Distance 5, threat 4 and one own unit there give -150 - 40 - 150 = -340.
  long score = -dist * 30 - s.threat[hex] * 10 - occupied[hex] * 150;
  if (s.side == kAxis && s.EvacuationTurnsLeft() <= 2) {
    const long evac = s.evacGerman[hex] >= kFar ? 100 : s.evacGerman[hex];
    // Replaces the score above, so threat no longer counts.
    score = -evac * 100 - occupied[hex] * 50;
  }
  return score;
}

}  // namespace

std::vector<Order> PlanLandings(const Situation& s) {
  std::vector<Order> out;
  const Game& game = s.game;
  const int side = s.side;
  // Past the last evacuation turn an AXIS unit landed only surrenders.
  if (side == kAxis && s.EvacuationTurnsLeft() < 1) return out;
  std::vector<int> occupied = s.ownCount;
  for (int unit = 1; unit <= game.UnitCount && unit <= kMaxUnits; ++unit) {
    const UnitRecord& u = game.Units[unit];
    if (u.ArrivalTurn == 0 || u.ArrivalTurn > game.Turn || UnitSide(game, unit) != side) continue;
    std::vector<std::pair<long, int>> options;
    // Negated scores let the ascending sort put the best first; ties go to the lower hex index.
    for (int h = 0; h < s.board.Size(); ++h)
      if (MayLand(s, unit, h, occupied)) options.push_back({-LandingScore(s, h, occupied), h});
    if (options.empty()) continue;
    std::stable_sort(options.begin(), options.end());
    Order o;
    o.kind = Order::kLand;
    o.unit = unit;
    o.hex = options.front().second;
    for (size_t i = 1; i < options.size() && int(o.fallback.size()) < kFallbacks; ++i)
      o.fallback.push_back(options[i].second);
    // Only the first choice is counted; fallbacks reserve no room.
    ++occupied[o.hex];
    out.push_back(o);
  }
  return out;
}

}  // namespace ostrel
