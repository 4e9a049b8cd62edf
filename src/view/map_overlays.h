// What the redraw lays over the map picture, hex by hex.
#pragma once

#include "state/game.h"
#include "state/screen_state.h"
#include "platform/kit.h"

namespace ostrel {

// The hexes the redraw visits: rows r0..r1, columns c0..c1, with one row
// and one column of margin on the top and left.
struct HexRange {
  int r0 = 0, r1 = -1, c0 = 0, c1 = -1;
};
HexRange VisibleHexes(const Game& game, const ScreenState& screen);

// Hex numbers, centre dots, hex outlines, reach and "ZOC".
void DrawHexNumbers(const Game& game, const ScreenState& screen, Kit& kit, const HexRange& range);
void DrawCenterDots(const Game& game, const ScreenState& screen, Kit& kit, const HexRange& range);
void DrawHexOutlines(const Game& game, const ScreenState& screen, Kit& kit, const HexRange& range);
// The reach numbers only with `reach` (the map shown from the side to move).
void DrawReachAndZoc(const Game& game, const ScreenState& screen, Kit& kit, const HexRange& range, bool reach);
// Rows ascending, columns from right to left, so counters overlap nicely.
void DrawCounters(const Game& game, const ScreenState& screen, Kit& kit, const HexRange& range);

}  // namespace ostrel
