#include "rules/odds_estimate.h"

#include <algorithm>

#include "base/text_util.h"
#include "rules/combat_gather.h"
#include "rules/combat_odds.h"
#include "rules/hex_adjacency.h"
#include "state/phase.h"
#include "state/hex_code.h"

namespace ostrel {

namespace {

// A defence beyond any the top band can hold: the worst odds.
constexpr int kUnbounded = 1 << 20;

bool CouldAttack(const Game& game, int unit, int column, int row) {
  if (game.Phase != kPhaseMovement || unit < 1 || unit > game.UnitCount || unit > kMaxUnits)
    return false;
  const UnitRecord& u = game.Units[unit];
  if (!u.OnMap() || UnitSide(game, unit) != game.SideToMove) return false;
  if (!game.TopUnitMap.Inside(column, row)) return false;
  const int top = game.TopUnitMap(column, row);
  if (top < 1 || top > kMaxUnits || UnitSide(game, top) == game.SideToMove) return false;
  if (!HexesAdjacent(u.Column, u.Row, column, row)) return false;
  return game.SideToMove != kAllied || game.AlliedSupply >= 1;
}

// A stack the player sees in full (an enemy engaged this turn or the last):
// its top counter shows the strongest unit's strength, and the counters
// beneath it how many more there are, none stronger.
void SeenDefence(const Game& game, int top, int count, OddsEstimate* e) {
  if (game.Units[top].AttackState >= kSpotted || count < 1) return;
  const int strength = game.Units[top].Strength;
  e->seen = true;
  if (count == 1) {
    e->low = e->high = strength;
    return;
  }
  e->low = std::max(e->low, strength);
  e->high = e->high < 0 ? strength * count : std::min(e->high, strength * count);
}

}  // namespace

StrengthBand BandOf(int strength) {
  if (strength == 0) return {0, 0, 0};
  if (strength >= 1 && strength <= 3) return {2, 1, 3};
  if (strength >= 4 && strength <= 8) return {6, 4, 8};
  if (strength >= 9 && strength <= 15) return {12, 9, 15};
  return {20, 16, -1};
}

std::optional<OddsEstimate> EstimateOdds(const Game& game, int unit, int column, int row) {
  if (!CouldAttack(game, unit, column, row)) return std::nullopt;
  const UnitRecord& self = game.Units[unit];
  const int code = HexCode(column, row);
  int attack = self.Strength;
  int riverFlag = RiverAlongAttack(game, self, NeighbourDirection(self.Column, self.Row, column, row)) ? 2 : 0;
  for (int n = 1; n <= game.UnitCount && n <= kMaxUnits; ++n) {
    const UnitRecord& u = game.Units[n];
    if (n == unit || game.AttackOrders[n][1] != code || !u.OnMap()) continue;
    attack += u.Strength;
    if (!RiverAlongAttack(game, u, game.AttackOrders[n][2])) riverFlag = 0;
  }
  // The strength estimate's own reading of the hex: the stack's strength
  // sum (a sum past the signed word reads negative, the top band).
  const int16_t stack = game.StackMap.Inside(column, row) ? game.StackMap(column, row) : 0;
  const StrengthBand band = BandOf(stack / 256);
  OddsEstimate e;
  e.band = band.figure;
  e.low = band.low;
  e.high = band.high;
  SeenDefence(game, game.TopUnitMap(column, row), stack & 0xFF, &e);
  e.attack = attack;
  e.worstColumn = OddsColumn(attack, e.high < 0 ? kUnbounded : e.high, 0);
  e.bestColumn = OddsColumn(attack, e.low, 0);
  e.modifier = TerrainModifier(game.TerrainMap.Inside(column, row) ? game.TerrainMap(column, row) : 0,
                               riverFlag);
  return e;
}

std::string OddsEstimateText(const OddsEstimate& e) {
  std::string text = "vs ";
  if (!e.seen) {
    text.append("[").append(std::to_string(e.band)).append("]");
  } else {
    text.append(std::to_string(e.low));
    if (e.high != e.low) text.append("..").append(std::to_string(e.high));
  }
  text.append(": ").append(WithoutBlanks(OddsText(e.worstColumn)));
  if (e.bestColumn != e.worstColumn) text += " to " + WithoutBlanks(OddsText(e.bestColumn));
  if (e.modifier != 0) text += ", DR +" + std::to_string(e.modifier);
  return text;
}

}  // namespace ostrel
