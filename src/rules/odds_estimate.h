// What a player may expect of an attack before declaring it, from what the
// screen already shows: the strength already declared against the hex plus
// the selected unit's, against the defence the player can see (the
// strength on the top counter of a stack shown in full, else the strength
// estimate's band), with the terrain and river die-roll modifier the combat
// would apply. It knows nothing the counters and the strength estimate do
// not show (no armour, naval fire, divisional bonus or assault).
#pragma once

#include <optional>
#include <string>

#include "state/game.h"

namespace ostrel {

// The strength estimate's bands: the figure it shows, and the lowest and
// highest total strength it stands for (high -1: no bound).
struct StrengthBand {
  int figure = 0, low = 0, high = 0;
};
StrengthBand BandOf(int strength);

struct OddsEstimate {
  int band = 0;                         // the estimate's figure: 0, 2, 6, 12 or 20
  // A stack shown in full: the lowest and highest defence its counters and
  // the band leave (one unit: its strength); seen false: the band's.
  bool seen = false;
  int low = 0, high = 0;                // high -1: no bound
  int attack = 0;                       // CP: declared on the hex plus the unit's
  int worstColumn = 0, bestColumn = 0;  // against the band's strongest and weakest defence
  int modifier = 0;                     // terrain and river die-roll modifier
};

// The estimate for `unit` of the side to move against (column, row) in the
// Movement phase; none unless the hex is next to it and shows an enemy on
// top, and (ALLIED) an attack supply point is left.
std::optional<OddsEstimate> EstimateOdds(const Game& game, int unit, int column, int row);
// "vs [6]: 2-1 to 3-1" (a band), "vs 5: 2-1" (a strength seen), "vs 5..8:
// 1-1 to 2-1" (a stack seen: its top counter and the band); one odds when
// both ends agree, ", DR +1" for a die-roll modifier.
std::string OddsEstimateText(const OddsEstimate& estimate);

}  // namespace ostrel
