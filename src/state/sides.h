// The two codings of the sides; they are never mixed.
#pragma once

#include <cstdint>

namespace ostrel {

// Unit side: UnitSide, Game::SideToMove (the other side is side ^ 1).
constexpr int16_t kAxis = 1;
constexpr int16_t kAllied = 0;
constexpr int16_t kNoSide = -1;
// A unit side as the game's texts and files name it.
constexpr const char* SideWord(int side) { return side == kAxis ? "AXIS" : "ALLIED"; }

// Control side: Game::ControlMap, Game::SideName, the sign of a settled
// Game::InfluenceMap.
constexpr int16_t kAxisControl = -1;
constexpr int16_t kNoControl = 0;  // the ocean
constexpr int16_t kAlliedControl = 1;

}  // namespace ostrel
