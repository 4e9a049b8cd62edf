/*
 * Turns levels into names and back through kComputerLevels, indexed by enum value; NextLevel
 * dereferences the lookup, so NextComputerLevel must return a listed name.
 */
#include "ai/ai_level.h"

#include "state/computer_levels.h"

namespace ostrel {

const char* LevelName(AiLevel level) { return kComputerLevels[size_t(level)]; }

std::optional<AiLevel> LevelNamed(std::string_view name) {
  for (AiLevel level : {AiLevel::kEasy, AiLevel::kNormal, AiLevel::kHard})
    if (name == LevelName(level)) return level;
  return std::nullopt;
}

AiLevel NextLevel(AiLevel level) { return *LevelNamed(NextComputerLevel(LevelName(level))); }

}  // namespace ostrel
