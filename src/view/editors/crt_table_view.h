#pragma once

#include "state/game.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

// The combat results table, then the attacker loss table, each until a key or click.
void ShowCrtTable(const Game& game, const ScreenState& screen, Kit& kit);

}  // namespace ostrel
