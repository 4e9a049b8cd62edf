// The table-driven menu bar's data: labels, codes and keys.
#pragma once

#include <string>

#include "state/game.h"
#include "state/player.h"
#include "state/screen_state.h"

namespace ostrel {

// The whole table, the GAME menu's two computer switches included.
void BuildMenus(const Game& game, ScreenState& screen, Player& player);
// The 12-character label of a computer switch: who plays `side` now (a
// person here, the computer, or the other program of a network game).
std::string ComputerSwitchLabel(const ScreenState& screen, int side);
// The switch's command code: "AIAX" for AXIS, "AIAL" for ALLIED.
const char* ComputerSwitchCode(int side);
// The GAME menu's item of the computer's level ("Level normal"), and its
// command code.
std::string ComputerLevelLabel(const ScreenState& screen);
inline constexpr const char* kComputerLevelCode = "AILV";
void AddMenuItem(const Game& game, ScreenState& screen, Player& player, int menu, const std::string& label,
                 const std::string& code, int key);
void RelabelMenuItem(const Game& game, ScreenState& screen, Player& player, const std::string& label,
                     const std::string& code);
// Sets command to the code of the last item whose key equals `key`.
void MenuKeyLookup(const ScreenState& screen, int key, std::string& command);
bool MenuBarHit(const ScreenState& screen, int x, int y);

}  // namespace ostrel
