#pragma once

#include <string>

#include "state/game.h"
#include "platform/kit.h"

namespace ostrel {

void DrawMenuBar(const Game& game, Kit& kit);
// command holds " 1" .. " 5" on entry; the chosen code or "" on return.
void DropDownMenu(Game& game, Kit& kit, std::string& command);

}  // namespace ostrel
