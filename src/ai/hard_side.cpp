#include "ai/hard_side.h"

#include "ai/computer_side.h"

namespace ostrel {

// Until the look-ahead is built, hard plays as normal (under its own name).
std::unique_ptr<SideController> MakeHardSide(int side, uint32_t seed) {
  return std::make_unique<ComputerSide>(side, seed, AiLevel::kHard);
}

}  // namespace ostrel
