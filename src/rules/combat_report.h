// What one combat did to the units, for the game log: the outcomes no box
// reports (each unit's loss, its retreat with the hexes it passed,
// eliminations, the exploitation points the attackers won).
#pragma once

#include <string>
#include <vector>

#include "rules/combat_gather.h"
#include "state/game.h"

namespace ostrel {

struct UnitBefore {
  int unit = 0;
  int strength = 0;
  int column = 0, row = 0;
};

struct CombatRecord {
  std::vector<UnitBefore> defenders, attackers;
  // The hexes each defender stepped into, in the order of `defenders`.
  std::vector<std::vector<std::pair<int, int>>> retreats;
};

// The forces as they stand before any loss.
CombatRecord RecordForces(const Game& game, const CombatForces& forces);
// Notes the step of a defender into its hex, when it moved.
void RecordRetreatStep(const Game& game, CombatRecord& record, int unit);
// The notes, in this order: each defender's loss (or elimination) and its
// retreat, each attacker's loss, then the points the attackers won towards
// exploitation (`outcome`, as their MovesLeft holds it).
std::vector<std::string> CombatNotes(const Game& game, const CombatRecord& record, int outcome);

}  // namespace ostrel
