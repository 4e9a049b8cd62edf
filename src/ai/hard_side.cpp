/*
 * Hands the caller sole ownership of a new HardPlayer for the side.
 */
#include "ai/hard_side.h"

#include "ai/lookahead/hard_player.h"

namespace ostrel {

std::unique_ptr<SideController> MakeHardSide(int side, uint32_t seed) {
  return std::make_unique<HardPlayer>(side, seed);
}

}  // namespace ostrel
