// The record layout of the saved game, both ways: 128-byte records, 32
// data bytes each.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "state/game.h"
#include "state/screen_state.h"

namespace ostrel {

constexpr int kSaveRecordBytes = 128;
constexpr int kSaveDataBytes = 32;
constexpr int kControlEntriesPerRecord = 15;

// The file as SaveGame writes it.
std::vector<uint8_t> EncodeSavedGame(const Game& game, const ScreenState& screen);

// What a saved game replaces, checked against the running game's map.
struct SavedGame {
  int16_t Turn = 0, Phase = 0, ActionIndex = 0, SideToMove = 0;
  int16_t ShowCenterDots = 0, ShowHexsides = 0, ShowHexNumbers = 0, ShowMinimap = 0;
  int16_t AlliedSupply = 0, UnitCount = 0, Hotseat = 0;
  std::vector<UnitRecord> units;                    // 1..UnitCount at 0..
  std::vector<std::array<int16_t, 2>> attackOrders;  // target, direction
  std::vector<std::array<int16_t, 2>> alliedHexes;   // column, row on the map
};

// False with a message in *error when the bytes are not a saved game that
// fits `game`'s map; `game` is only read.
bool DecodeSavedGame(const Game& game, const std::vector<uint8_t>& bytes, SavedGame* out,
                     std::string* error);
// "" when a unit's fields are in their value sets and it stands on
// `game`'s map (or off it); else the fault, e.g. "posture out of range".
std::string CheckUnit(const Game& game, const UnitRecord& unit, int direction);
// Replaces the header values (the display switches on the screen), the
// units, the attack orders and the control.
void ApplySavedGame(Game& game, ScreenState& screen, const SavedGame& saved);

}  // namespace ostrel
