#pragma once

#include "state/game.h"
#include "platform/kit.h"

namespace ostrel {

// The three-line hex information panel for the pointer (sets HexColumn/Row).
void HexInfoPanel(Game& game, Kit& kit, int mx, int my);

}  // namespace ostrel
