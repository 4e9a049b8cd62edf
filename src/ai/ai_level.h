// The computer player's levels: easy plays like a beginner (a short view,
// one attack at a time), normal is the full planner, hard looks ahead.
#pragma once

#include <optional>
#include <string_view>

namespace ostrel {

enum class AiLevel { kEasy = 0, kNormal = 1, kHard = 2 };

constexpr AiLevel kDefaultLevel = AiLevel::kNormal;

// "easy", "normal", "hard".
const char* LevelName(AiLevel level);
// The level of a name above, or nothing.
std::optional<AiLevel> LevelNamed(std::string_view name);
// The level after `level`, hard wrapping round to easy (the menu's cycle).
AiLevel NextLevel(AiLevel level);

}  // namespace ostrel
