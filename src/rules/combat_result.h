// What a combat came to, as its summary box says it: for the game log's
// line of the combat and for whoever watches the actions applied.
#pragma once

#include <string>

namespace ostrel {

struct CombatResult {
  int oddsColumn = 0;    // the final odds column (OddsText)
  std::string cell;      // the result, e.g. "D1R1"
  int attackerLoss = 0;  // CP, from the loss table
};

}  // namespace ostrel
