// The hard level's controller. The factory (side_controller.cpp) makes it
// for "hard"; its look-ahead lives in files of its own, and this one entry
// point is all the factory knows of it.
#pragma once

#include <cstdint>
#include <memory>

#include "ai/side_controller.h"

namespace ostrel {

std::unique_ptr<SideController> MakeHardSide(int side, uint32_t seed);

}  // namespace ostrel
