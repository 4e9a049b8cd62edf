#include "ai/side_controller.h"

#include "ai/computer_side.h"
#include "ai/hard_side.h"
#include "ai/pass_side.h"
#include "ai/random_side.h"

namespace ostrel {

const char* SideLabel(int side) { return side == kAllied ? "ALLIED" : "AXIS"; }

std::optional<AiLevel> KindLevel(const std::string& kind) {
  return kind == "ai" ? kDefaultLevel : LevelNamed(kind);
}

bool KnownControllerKind(const std::string& kind) {
  return kind == "pass" || kind == "random" || KindLevel(kind);
}

std::unique_ptr<SideController> MakeSideController(const std::string& kind, int side,
                                                   uint32_t seed) {
  if (kind == "pass") return std::make_unique<PassSide>(side);
  if (kind == "random") return std::make_unique<RandomSide>(side, seed);
  const std::optional<AiLevel> level = KindLevel(kind);
  if (!level) return nullptr;
  if (*level == AiLevel::kHard) return MakeHardSide(side, seed);
  return std::make_unique<ComputerSide>(side, seed, *level);
}

}  // namespace ostrel
