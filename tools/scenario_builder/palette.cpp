#include "palette.h"

#include <algorithm>

namespace builder {

namespace {

void Ramp(Palette& p, int first, int count, Rgb dark, Rgb light) {
  for (int i = 0; i < count; ++i) {
    const double t = count == 1 ? 0 : double(i) / (count - 1);
    auto mix = [t](int a, int b) { return uint8_t(std::clamp(int(a + (b - a) * t + 0.5), 0, 63)); };
    p[size_t(first + i)] = {mix(dark.r, light.r), mix(dark.g, light.g), mix(dark.b, light.b)};
  }
}

}  // namespace

Palette ScenarioPalette() {
  Palette p{};
  // Everything unnamed: a grey ramp, so no entry is left undefined.
  for (int i = 0; i < 256; ++i) {
    const uint8_t v = uint8_t(i / 4);
    p[size_t(i)] = {v, v, v};
  }
  // The interface: black, a light face and a slate panel, each readable on
  // the other two; 5, 7, 13 and 14 colour the minimap.
  p[0] = {0, 0, 0};
  p[1] = {30, 44, 20};   // clear (also the stand-in for a missing picture)
  p[2] = {52, 20, 16};   // evacuate
  p[3] = {62, 61, 55};
  p[4] = {26, 29, 35};
  p[5] = {36, 47, 24};
  p[6] = {44, 38, 22};
  p[7] = {18, 36, 58};
  p[8] = {10, 24, 44};
  p[9] = {46, 14, 10};
  p[10] = {22, 18, 18};
  p[11] = {63, 63, 63};
  p[12] = {32, 32, 32};
  p[13] = {48, 40, 22};
  p[14] = {32, 22, 14};
  p[15] = {50, 50, 50};

  Ramp(p, ink::kSea, 8, {6, 14, 32}, {24, 44, 54});
  Ramp(p, ink::kClear, 4, {24, 35, 16}, {42, 52, 28});
  Ramp(p, ink::kHill, 4, {34, 31, 16}, {53, 48, 30});
  Ramp(p, ink::kMountain, 4, {27, 19, 11}, {47, 38, 26});
  Ramp(p, ink::kRock, 4, {30, 28, 26}, {52, 51, 48});
  Ramp(p, ink::kVolcano, 4, {12, 10, 10}, {30, 26, 24});
  Ramp(p, ink::kSand, 4, {48, 42, 26}, {62, 58, 42});
  p[ink::kLava] = {58, 16, 4};
  p[ink::kLava + 1] = {63, 44, 8};
  Ramp(p, ink::kRoof, 4, {30, 8, 6}, {54, 24, 16});
  Ramp(p, ink::kStone, 4, {30, 26, 24}, {56, 52, 46});
  Ramp(p, ink::kConcrete, 4, {28, 28, 30}, {54, 54, 56});
  p[ink::kText] = {12, 8, 4};
  p[ink::kHalo] = {60, 58, 48};
  p[ink::kHexNumber] = {14, 16, 10};
  p[65] = {20, 28, 14};
  p[ink::kCoast] = {10, 16, 14};
  p[ink::kSurf] = {44, 56, 60};
  p[ink::kCliff] = {20, 10, 6};
  p[ink::kEvac] = {58, 10, 10};
  p[ink::kArrow] = {63, 20, 10};
  p[ink::kArrowEdge] = {40, 6, 2};
  p[ink::kParchment] = {60, 56, 44};
  Ramp(p, ink::kMainland, 4, {26, 28, 22}, {42, 44, 36});
  p[ink::kSeaText] = {40, 52, 60};
  p[ink::kSeaGrid] = {14, 28, 46};
  p[ink::kLegendInk] = {20, 14, 8};

  // The game's own entries: counter faces and ink (set again by the game),
  // hex outlines, hex numbers, centre dots, roads, rivers, the menu bar.
  p[190] = {40, 40, 40};
  p[191] = {43, 43, 43};
  p[192] = {60, 60, 0};
  p[193] = {0, 43, 0};
  p[194] = {59, 39, 0};
  p[195] = {59, 39, 0};
  for (int i = 196; i <= 199; ++i) p[size_t(i)] = {0, 0, 0};
  p[200] = {63, 63, 63};
  p[201] = {6, 6, 20};
  p[202] = {63, 63, 63};
  p[ink::kRoadEdge] = {34, 12, 6};
  p[ink::kRoad] = {63, 50, 18};
  p[ink::kRiverEdge] = {6, 18, 40};
  p[ink::kRiver] = {24, 44, 62};
  p[207] = {0, 0, 55};
  return p;
}

}  // namespace builder
