// Where the map is shown on the screen.
#pragma once

#include "base/geometry.h"

namespace ostrel {

// Pixels x 10..760, y 110..570, the edges included; map pixel (0, 0) less
// the scroll offset lies at its top left corner.
constexpr Rect kMapWindow{10, 110, 760, 570};

}  // namespace ostrel
