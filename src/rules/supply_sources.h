// The fixed supply places of the island: the ALLIED ports with the points
// each adds per turn, and the two AXIS supply source hexes.
#pragma once

#include <array>
#include <cstdint>

namespace ostrel {

struct PortEntry {
  int16_t column, row, points;
};
extern const std::array<PortEntry, 9> kPortTable;
struct HexRef {
  int16_t column, row;
};
extern const std::array<HexRef, 2> kAxisSupplySources;

// The longest supply path an attack may have.
constexpr int kSupplyRange = 19;

}  // namespace ostrel
