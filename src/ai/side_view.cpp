/*
 * Turns the game's maps into one side's picture of the enemy. The constructor walks the map and
 * has ReadStack build an entry for each hex whose top unit is the enemy's, filling gaps from the
 * sight memory passed in; Remember writes shown stacks back to such a memory. Both number hexes
 * row by row, so memory and view must belong to the same map size.
 */
#include "ai/side_view.h"

#include <algorithm>

namespace ostrel {

namespace {

constexpr int kBandTop = 99;
// Sightings older than this many game turns are no longer trusted.
constexpr int kMemoryTurns = 3;

// The value a bracket stands for when nothing else is known: its top, a
// little under for the open-ended band (three strong units).
int BandPrior(int high) {
  if (high >= kBandTop) return 18;
  return high;
}

int ArmourPrior(const EnemyStack& s) {
  if (s.form == StackForm::kShown)
    return s.topType == kTank || s.topType == kMech ? s.estimate : 0;
  // Outside shown stacks, a German one without the mark is assumed half armour: an estimate of 15
  // gives 7.
  if (s.tankMark) return s.estimate;
  return s.German() ? s.estimate / 2 : 0;
}

EnemyStack ReadStack(const Game& game, int top, int c, int r, const SightMemory& memory, int hex) {
  EnemyStack s;
  s.hex = hex;
  s.column = c;
  s.row = r;
  const UnitRecord& u = game.Units[top];
  s.nationality = u.Nationality;
  const int16_t cell = game.StackMap(c, r);
  StrengthBand(cell / 256, s.bandLow, s.bandHigh);
  if (u.AttackState < kSpotted) {
    s.form = StackForm::kShown;
    s.count = cell & 0xFF;
    s.topStrength = u.Strength;
    s.topType = u.UnitType;
    s.topMoves = u.MovesLeft;
    s.tankMark = u.UnitType == kTank;
    s.coastal = u.UnitType == kCost;
    // The top unit is the strongest of its hex.
    const int low = std::max(s.bandLow, s.topStrength);
    // Band 9 to 15 with two units under a top of 6 gives 12, since no unit exceeds the top one.
    const int high = std::min(s.bandHigh, s.count * s.topStrength);
    s.estimate = std::max(low, high);
  } else {
    s.form = u.AttackState == kSpotted ? StackForm::kSpotted : StackForm::kUnseen;
    s.tankMark = s.form == StackForm::kSpotted && u.UnitType == kTank;
    s.estimate = BandPrior(s.bandHigh);
    const SightMemory::Seen* seen =
        hex < int(memory.byHex.size()) ? &memory.byHex[size_t(hex)] : nullptr;
    // A sighting counts only while it fits the present band: 12 seen on turn 5 serves a 9 to 15
    // band through turn 8, then the prior of 15 returns. A fresh entry's strength of -1 fits no
    // band.
    if (seen && seen->strength >= s.bandLow && seen->strength <= s.bandHigh &&
        game.Turn - seen->turn <= kMemoryTurns) {
      s.estimate = seen->strength;
      s.coastal = seen->coastal;
    }
  }
  // Needs form, tankMark and estimate already set.
  s.armour = std::min(ArmourPrior(s), s.estimate);
  return s;
}

}  // namespace

void StrengthBand(int sum, int& low, int& high) {
  if (sum == 0) {
    low = high = 0;
  } else if (sum >= 1 && sum <= 3) {
    low = 1, high = 3;
  } else if (sum >= 4 && sum <= 8) {
    low = 4, high = 8;
  } else if (sum >= 9 && sum <= 15) {
    low = 9, high = 15;
  } else {
    // 16 and more, and a sum that ran past the signed word.
    low = 16, high = kBandTop;
  }
}

SideView::SideView(const Game& game, int side_, const SightMemory& memory) : side(side_) {
  const int columns = game.MapColumns, rows = game.MapRows;
  // Sized before the early return, so that At finds no stack rather than reading past the end.
  stackAt.assign(size_t(std::max(0, columns * rows)), -1);
  if (!game.TopUnitMap.Inside(columns - 1, rows - 1) || !game.StackMap.Inside(columns - 1, rows - 1))
    return;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < columns; ++c) {
      const int top = game.TopUnitMap(c, r);
      // The range test must come first, as it guards the unit lookup.
      if (top < 1 || top > kMaxUnits || UnitSide(game, top) == side || UnitSide(game, top) == kNoSide)
        continue;
      const int hex = r * columns + c;
      stackAt[size_t(hex)] = int(stacks.size());
      stacks.push_back(ReadStack(game, top, c, r, memory, hex));
    }
  for (int n = 1; n <= game.UnitCount && n <= kMaxUnits; ++n)
    if (UnitSide(game, n) == side && game.Units[n].OnMap()) own.push_back(n);
}

void SideView::Remember(SightMemory& memory, int turn) const {
  memory.Resize(int(stackAt.size()));
  for (const EnemyStack& s : stacks) {
    // Other stacks leave the older entry and its turn alone, so it goes on ageing.
    if (s.form != StackForm::kShown) continue;
    SightMemory::Seen& seen = memory.byHex[size_t(s.hex)];
    seen.strength = s.estimate;
    seen.armour = s.armour;
    seen.coastal = s.coastal;
    seen.turn = turn;
  }
}

}  // namespace ostrel
