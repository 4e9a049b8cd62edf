// The computer player's levels by name, easiest first: the command line,
// the GAME menu, the log lines and the self-play output spell them so.
#pragma once

#include <array>
#include <string>

namespace ostrel {

inline constexpr std::array<const char*, 3> kComputerLevels = {"easy", "normal", "hard"};

// The level after `level` in the menu's cycle (hard goes round to easy; an
// unknown name to normal).
inline std::string NextComputerLevel(const std::string& level) {
  for (size_t i = 0; i < kComputerLevels.size(); ++i)
    if (level == kComputerLevels[i]) return kComputerLevels[(i + 1) % kComputerLevels.size()];
  return "normal";
}

}  // namespace ostrel
