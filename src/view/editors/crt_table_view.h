#pragma once

#include "state/game.h"
#include "platform/kit.h"

namespace ostrel {

// The combat results table, then the attacker loss table, each until a key or click.
void ShowCrtTable(const Game& game, Kit& kit);

}  // namespace ostrel
