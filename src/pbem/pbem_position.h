// The position a turn file starts from: everything of the game that the
// turns change (the saved game's content, the whole control map, and the
// counters a saved game leaves out), as bytes. The state's check names the
// position a turn ended in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "state/game.h"
#include "state/screen_state.h"

namespace ostrel {

std::vector<uint8_t> EncodePosition(const Game& game, const ScreenState& screen);
// Replaces the position in `game` (whose scenario is loaded); false with the
// fault, `game` unchanged, when the bytes are not a position of its map.
bool ApplyPosition(Game& game, ScreenState& screen, const std::vector<uint8_t>& bytes,
                   std::string* fault);
// crc32 of the state dump: equal for equal states.
uint32_t StateCheck(const Game& game, const ScreenState& screen);

}  // namespace ostrel
