// The game state as the rules see it, as bytes: what a turn file starts
// from, what a game record and a network peer compare. Everything the rules
// read and change and nothing of the screen (no view offset, display
// switches, menus, message times, computer switches): the scalars of the
// turn, all unit records and attack orders, the arrived reinforcements, the
// whole control map and where the dice stand. The scenario itself (map,
// tables) is not in it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/sha256.h"
#include "state/game.h"

namespace ostrel {

// The encoding's version: the first byte of the bytes.
constexpr uint8_t kGameStateFormat = 1;

std::vector<uint8_t> EncodeGameState(const Game& game);
// Puts the state in place in `game` (its scenario loaded); false with the
// fault and `game` unchanged when the bytes are not a state of its map. The
// caller rebuilds the derived layers and the screen.
bool ApplyGameState(Game& game, const std::vector<uint8_t>& bytes, std::string* fault);
// SHA-256 of EncodeGameState: equal exactly for equal states.
Sha256Digest GameStateHash(const Game& game);

}  // namespace ostrel
