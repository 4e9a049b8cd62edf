#include "ai/lookahead/view_copy.h"

#include <algorithm>
#include <vector>

#include "ai/quiet_player.h"
#include "rules/reach.h"
#include "rules/stacks.h"

namespace ostrel {

namespace {

// Movement points a stand-in gets: what the planners assume of an enemy.
int StandInAllowance(int nationality, int type) {
  if (type == kCost) return 2;
  if (nationality == kGerman || type == kTank) return 6;
  return 4;
}

// A unit record made from what the counter shows alone.
UnitRecord StandIn(const EnemyStack& e, int type, int strength, int slot, int attackState) {
  UnitRecord u;
  u.SizeCode = 3;
  u.Designation = {'?', char('0' + slot / 10 % 10), char('0' + slot % 10)};
  // One division a nationality: stand-ins attacking together earn the
  // division's bonus, as the enemy's real units mostly do (its planner
  // pairs them by division).
  u.Division = {'~', 'N', char('0' + e.nationality % 10)};
  u.Nationality = int16_t(e.nationality);
  u.UnitType = int16_t(type);
  u.Column = int16_t(e.column);
  u.Row = int16_t(e.row);
  u.Strength = int16_t(strength);
  u.InitialStrength = uint8_t(std::clamp(strength, 0, 255));
  const int allowance = StandInAllowance(e.nationality, type);
  u.MovePack = int16_t(allowance);
  u.MovesLeft = int16_t(allowance);
  u.StartHex = int16_t(e.column * 256 + e.row);
  u.AttackState = int16_t(attackState);
  u.Posture = kPostureDefend;
  u.UndoFlag = 'N';
  return u;
}

int HiddenType(const EnemyStack& e) {
  if (e.coastal) return kCost;
  return e.tankMark ? kTank : kInf;
}

}  // namespace

Game ViewCopy(const Game& game, int side, const SightMemory& memory) {
  Game copy = game;
  const SideView view(game, side, memory);
  // The enemy's units on the map, in index order: the slots the stand-ins
  // take, shown top counters apart (they stay as they are).
  std::vector<char> shownTop(size_t(kMaxUnits + 1), 0);
  for (const EnemyStack& e : view.stacks)
    if (e.form == StackForm::kShown) shownTop[size_t(game.TopUnitMap(e.column, e.row))] = 1;
  std::vector<int> slots;
  for (int n = 1; n <= game.UnitCount && n <= kMaxUnits; ++n)
    if (UnitSide(game, n) == (side ^ 1) && game.Units[n].OnMap() && !shownTop[size_t(n)])
      slots.push_back(n);
  size_t next = 0;
  auto take = [&](const EnemyStack& e, int type, int strength, int attackState) {
    if (next >= slots.size()) return;
    const int n = slots[next++];
    copy.Units[n] = StandIn(e, type, strength, n, attackState);
    copy.AttackOrders[n] = {};
  };
  for (const EnemyStack& e : view.stacks) {
    const UnitRecord& top = game.Units[game.TopUnitMap(e.column, e.row)];
    if (e.form != StackForm::kShown) {
      take(e, HiddenType(e), e.estimate, top.AttackState);
      continue;
    }
    // Under the top counter: the estimate's remainder, shared out, each
    // weaker than the top so that it stays on top.
    const int under = e.count - 1;
    int rest = std::max(0, e.estimate - e.topStrength);
    const int type = e.topType == kTank || e.topType == kMech ? e.topType : kInf;
    for (int i = 0; i < under; ++i) {
      const int share = rest / (under - i);
      const int strength = std::clamp(share, 1, std::max(1, e.topStrength - 1));
      rest -= strength;
      take(e, type, strength, top.AttackState);
    }
  }
  // Slots left over stand for nothing the side can see: off the map, with
  // no strength to score.
  for (; next < slots.size(); ++next) {
    copy.Units[slots[next]] = UnitRecord{};
    copy.AttackOrders[slots[next]] = {};
  }
  RebuildStacks(copy);
  QuietPlayer quiet;
  RefreshMaps(copy, quiet, copy.SelectedUnit);
  return copy;
}

}  // namespace ostrel
