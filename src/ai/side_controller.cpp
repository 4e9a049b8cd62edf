#include "ai/side_controller.h"

#include "ai/computer_side.h"
#include "ai/pass_side.h"
#include "ai/random_side.h"

namespace ostrel {

const char* SideLabel(int side) { return side == kAllied ? "ALLIED" : "AXIS"; }

bool KnownControllerKind(const std::string& kind) {
  return kind == "ai" || kind == "pass" || kind == "random";
}

std::unique_ptr<SideController> MakeSideController(const std::string& kind, int side,
                                                   uint32_t seed) {
  if (kind == "pass") return std::make_unique<PassSide>(side);
  if (kind == "random") return std::make_unique<RandomSide>(side, seed);
  if (kind == "ai") return std::make_unique<ComputerSide>(side, seed);
  return nullptr;
}

}  // namespace ostrel
