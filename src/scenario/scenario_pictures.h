// The four map quarters: each picture drawn on the draw page (GIF, else
// BMP, else a stand-in of coloured hex boxes) and copied into its store.
#pragma once

#include <array>
#include <string>

#include "scenario/scenario_map_data.h"
#include "platform/kit.h"

namespace ostrel {

struct QuarterStores {
  std::array<int, 5> handles{};  // 1..4
  std::array<bool, 5> allocated{};  // made here (released again on failure)
};

// Origin of quarter q (1..4) on the 1600 x 1200 map picture.
int QuarterX(int q);
int QuarterY(int q);

// Loads the pictures ScenarioBase + "01".."04" into the stores; picture 04
// stays on the draw page. False with the kit's message for a bad picture.
bool LoadQuarters(Kit& kit, const std::string& base, const MapData& map,
                  QuarterStores& stores, std::string* error);

}  // namespace ostrel
