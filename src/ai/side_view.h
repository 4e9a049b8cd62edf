// What a person playing one side can see of the game: every own unit in
// full; an enemy stack only as its counter is drawn (the top unit's full
// counter once it has been engaged or is known, else a plain counter with
// the strength bracket and the armour mark when spotted, or "?"); the
// strength estimate's band for any enemy hex; and what earlier sightings
// and combats showed, remembered. The planners read the enemy through
// this alone, never through the enemy's unit records.
#pragma once

#include <cstdint>
#include <vector>

#include "state/game.h"

namespace ostrel {

enum class StackForm { kUnseen, kSpotted, kShown };

struct EnemyStack {
  int hex = -1, column = 0, row = 0;
  int nationality = 0;  // the counter's colours: its top unit's nationality
  StackForm form = StackForm::kUnseen;
  int bandLow = 0, bandHigh = 0;  // the strength estimate's band
  int count = 0;                  // shown stacks only: counters in the hex
  int topStrength = -1, topType = 0, topMoves = -1;  // shown stacks only
  bool tankMark = false;  // the tank symbol is drawn (spotted or shown)
  // What the planners assume: strength and armour CP.
  int estimate = 0, armour = 0;
  bool coastal = false;  // a shown coastal defence unit on top
  bool German() const { return nationality == kGerman; }
};

// What sightings and combats revealed, hex by hex, with the turn of the
// sighting. Kept by the computer side across turns.
struct SightMemory {
  struct Seen {
    int strength = -1, armour = 0;
    int turn = -100;
    bool coastal = false;
  };
  std::vector<Seen> byHex;  // per hex number (row by row)
  void Resize(int hexes) {
    if (int(byHex.size()) != hexes) byHex.assign(size_t(hexes), Seen{});
  }
};

// Everything the computer side keeps from one turn to the next.
struct SideMemory {
  SightMemory sight;
  // AXIS units that have set out for the Evacuate hexes (per unit index).
  std::vector<char> departed = std::vector<char>(size_t(kMaxUnits + 1), 0);
  // The objective hex each unit worked towards in the last plan (-1 none).
  std::vector<int> objective = std::vector<int>(size_t(kMaxUnits + 1), -1);
  // Where each unit stood at the start of this turn's and of the last
  // turn's Movement phase (hex numbers, -1 unknown): going back to the hex
  // it came from costs a little, so that it does not shuffle between two.
  std::vector<int> startedAt = std::vector<int>(size_t(kMaxUnits + 1), -1);
  std::vector<int> cameFrom = std::vector<int>(size_t(kMaxUnits + 1), -1);
};

// The strength estimate's band for a hex total: [0], [1..3], [4..8],
// [9..15], [16 and more]; the same thresholds as the estimate's text.
void StrengthBand(int sum, int& low, int& high);

class SideView {
 public:
  // Reads the game as `side` sees it (StackMap and TopUnitMap current).
  SideView(const Game& game, int side, const SightMemory& memory);

  int side;
  std::vector<EnemyStack> stacks;  // enemy hexes, row by row
  std::vector<int> stackAt;        // per hex number: index into stacks, or -1
  std::vector<int> own;            // own units on the map, in index order

  const EnemyStack* At(int hex) const {
    return hex >= 0 && hex < int(stackAt.size()) && stackAt[hex] >= 0 ? &stacks[stackAt[hex]] : nullptr;
  }
  // Remembers what is shown now.
  void Remember(SightMemory& memory, int turn) const;
};

}  // namespace ostrel
