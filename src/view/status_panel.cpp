// The status panel: player, turn, phase and action, and the ALLIED supply.
#include "view/status_panel.h"

#include <algorithm>
#include <string>

#include "base/text_util.h"

namespace ostrel {

namespace {

// An index outside the table gives empty text, so a bad phase or action number leaves its label
// with nothing after it.
template <size_t N>
std::string Entry(const std::array<std::string, N>& table, int index) {
  return index >= 0 && index < int(N) ? table[size_t(index)] : "";
}

// ALLIED units standing on the map (column and row both above 0).
int AlliedUnitsOnMap(const Game& game) {
  int n = 0;
  // Unit numbers start at 1, so slot 0 is skipped; the cap keeps the loop inside the table if
  // UnitCount is larger.
  const int last = std::min<int>(game.UnitCount, kMaxUnits);
  for (int unit = 1; unit <= last; ++unit) {
    const UnitRecord& u = game.Units[unit];
    if (u.Nationality > 2 && u.Column > 0 && u.Row > 0) ++n;
  }
  return n;
}

}  // namespace

void DrawStatusPanel(const Game& game, Kit& kit) {
  kit.DrawBox(436, 20, 612, 76, 3);
  kit.DrawBox(437, 21, 611, 75, 3);
  kit.FillBox(438, 22, 610, 74, 4);
  // AXIS is padded to the six characters of ALLIED, so "Player" follows at the same offset for
  // both sides.
  const std::string side = game.SideToMove == kAllied ? "ALLIED" : "AXIS  ";
  kit.DrawText(440, 24, side + " Player", 3, 4);
  kit.DrawText(544, 24, " Turn" + NumText(game.Turn) + " ", 3, 4);
  kit.DrawText(440, 40, "Phase: " + Entry(game.PhaseNames, game.Phase), 3, 4);
  kit.DrawText(440, 56, "Action: " + Entry(game.ActionNames, game.ActionIndex), 3, 4);
}

void DrawSupplyLine(const Game& game, Kit& kit) {
  // In an AXIS turn this returns without drawing or erasing, so text already there is left to the
  // caller.
  if (game.SideToMove != kAllied) return;
  kit.DrawText(440, 80, "ALLIED SUPPLY =" + NumText(game.AlliedSupply), 0, 3);
  kit.DrawText(584, 80, " nReg=" + NumText(AlliedUnitsOnMap(game)), 0, 3);
}

}  // namespace ostrel
