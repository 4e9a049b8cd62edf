// ALLIED attack supply: the port table, the AXIS supply sources and the
// once-per-turn supply report.
#pragma once

#include <array>
#include <cstdint>

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

struct PortEntry {
  int16_t column, row, points;
};
extern const std::array<PortEntry, 9> kPortTable;
struct HexRef {
  int16_t column, row;
};
extern const std::array<HexRef, 2> kAxisSupplySources;

constexpr int kSupplyRange = 19;

void AlliedSupplyReport(Game& game, Player& player);

}  // namespace ostrel
