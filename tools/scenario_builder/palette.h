// The scenario's 256 colours, components 0..63, and the names of the
// entries the drawing uses.
#pragma once

#include <array>
#include <cstdint>

namespace builder {

struct Rgb {
  uint8_t r = 0, g = 0, b = 0;
};
using Palette = std::array<Rgb, 256>;

// Entries of the drawing. Ramps run from dark to light.
namespace ink {
constexpr int kBlack = 0, kUiLight = 3, kUiPanel = 4;
constexpr int kSea = 16;        // 16..23 deep to shallow
constexpr int kClear = 24;      // 24..27
constexpr int kHill = 28;       // 28..31
constexpr int kMountain = 32;   // 32..35
constexpr int kRock = 36;       // 36..39
constexpr int kVolcano = 40;    // 40..43
constexpr int kSand = 44;       // 44..47
constexpr int kLava = 48;       // 48..49
constexpr int kRoof = 50;       // 50..53
constexpr int kStone = 54;      // 54..57 city blocks
constexpr int kConcrete = 58;   // 58..61 runways
constexpr int kText = 62, kHalo = 63, kHexNumber = 64, kCoast = 67, kSurf = 68;
constexpr int kCliff = 69, kEvac = 70, kArrow = 71, kArrowEdge = 72, kParchment = 73;
constexpr int kMainland = 76;   // 76..79
constexpr int kSeaText = 80, kSeaGrid = 81, kLegendInk = 82;
constexpr int kRoadEdge = 203, kRoad = 204, kRiverEdge = 205, kRiver = 206;
}  // namespace ink

Palette ScenarioPalette();

}  // namespace builder
