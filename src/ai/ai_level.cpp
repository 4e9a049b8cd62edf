#include "ai/ai_level.h"

namespace ostrel {

const char* LevelName(AiLevel level) {
  switch (level) {
    case AiLevel::kEasy: return "easy";
    case AiLevel::kHard: return "hard";
    default: return "normal";
  }
}

std::optional<AiLevel> LevelNamed(std::string_view name) {
  for (AiLevel level : {AiLevel::kEasy, AiLevel::kNormal, AiLevel::kHard})
    if (name == LevelName(level)) return level;
  return std::nullopt;
}

AiLevel NextLevel(AiLevel level) {
  return level == AiLevel::kEasy ? AiLevel::kNormal : level == AiLevel::kNormal ? AiLevel::kHard : AiLevel::kEasy;
}

}  // namespace ostrel
