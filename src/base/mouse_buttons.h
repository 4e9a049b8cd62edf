// The mouse button state as the kit reports it: bit 0 the left button,
// bit 1 the right.
#pragma once

namespace ostrel {

constexpr int kNoButton = 0, kLeftButton = 1, kRightButton = 2,
              kBothButtons = kLeftButton | kRightButton;

}  // namespace ostrel
