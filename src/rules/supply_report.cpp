// The ALLIED supply income of a game turn and its report.
#include "rules/supply_report.h"

#include <string>

#include "base/text_util.h"
#include "rules/map_cells.h"
#include "rules/supply_sources.h"

namespace ostrel {

namespace {

struct Income {
  int beaches = 0, airports = 0, ports = 0, units = 0;
};

Income CountIncome(const Game& game) {
  Income in;
  for (int r = 0; r < game.MapRows; ++r)
    for (int c = 0; c < game.MapColumns; ++c) {
      if (game.ControlMap(c, r) != kAlliedControl) continue;
      if (game.TerrainMap(c, r) == kBeach) ++in.beaches;
      if (game.TerrainMap(c, r) == kAirport) ++in.airports;
    }
  for (const PortEntry& p : kPortTable)
    if (OnMapHex(game, p.column, p.row) && game.ControlMap(p.column, p.row) == kAlliedControl)
      in.ports += p.points;
  for (int i = 1; i <= game.UnitCount && i <= kMaxUnits; ++i) {
    const UnitRecord& u = game.Units[i];
    const bool allied = u.Nationality >= kAmerican && u.Nationality <= kCanadian;
    if (allied && u.Column > 0 && u.Row > 0) ++in.units;
  }
  return in;
}

// sixths / 6 to the nearest integer, an exact half to the even neighbour.
long RoundSixths(long sixths) {
  long q = sixths / 6, rem = sixths % 6;
  if (rem < 0) {
    rem += 6;
    --q;
  }
  if (rem > 3 || (rem == 3 && q % 2 != 0)) ++q;
  return q;
}

}  // namespace

void AlliedSupplyReport(Game& game, Player& player) {
  const Income in = CountIncome(game);
  const int previous = game.AlliedSupply;
  // Beaches give half a point and every three units cost one; the fractions
  // only count in the total, rounded half to even. Worked in sixths so
  // that the halves are exact.
  const long sixths = 6L * (previous + in.airports / 3 + in.ports) + 3L * in.beaches - 2L * in.units;
  game.AlliedSupply = static_cast<int16_t>(RoundSixths(sixths));
  const long upkeep = -((in.units + 2) / 3);  // floor of -U / 3
  player.MessageBox("Allied Supply Report|Previous Supplies:" + NumText(previous) +
                        "|Port supply:" + NumText(in.ports) +
                        "|Beach supply :" + NumText(in.beaches / 2) +
                        "|Air supply :" + NumText(in.airports / 3) +
                        "|-Basic Supply:" + NumText(upkeep) +
                        "|New Supply Level:" + NumText(game.AlliedSupply),
                    game.LongMessageSeconds);
}

}  // namespace ostrel
