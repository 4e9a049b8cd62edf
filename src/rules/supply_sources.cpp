// The fixed supply places of the island: the ALLIED ports with the points
// each adds per turn, and the two AXIS supply source hexes.
#include "rules/supply_sources.h"

namespace ostrel {

const std::array<PortEntry, 9> kPortTable = {{
    {8, 3, 18}, {1, 3, 10}, {7, 9, 4}, {1, 6, 4}, {10, 11, 4},
    {14, 12, 2}, {22, 11, 7}, {21, 9, 4}, {20, 7, 10},
}};

const std::array<HexRef, 2> kAxisSupplySources = {{{24, 3}, {8, 3}}};

}  // namespace ostrel
