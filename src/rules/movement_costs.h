// The rules engine under every move: hexside costs, stacks, zones of
// control, hex control, the reach of the selected unit and supply paths.
#pragma once

#include <cstdint>

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// Cost of crossing from (column, row) through hexside `direction` (0 = the
// hex itself) for `mode` = the mover's Nationality, or 0 for tracing.
int16_t HexsideCost(const Game& game, int column, int row, int direction, int mode);
void RebuildStacks(Game& game);
void BuildZoc(Game& game, int side);
// Ctrl and Alt held together (player.ShiftState()) abort the sweeps.
void RebuildControl(Game& game, Player& player);
void RefreshMaps(Game& game, Player& player, int unit);
void TraceSupplyCosts(Game& game, Player& player, int side, int column, int row);

}  // namespace ostrel
