// The panel at the top of the screen that describes the selected unit.
#include "view/unit_panels.h"

#include "base/text_util.h"
#include "view/counters.h"
#include "state/hex_label.h"
#include "view/hex_geometry.h"
#include "state/hex_code.h"

namespace ostrel {

namespace {

template <size_t N>
std::string Entry(const std::array<std::string, N>& table, int index) {
  return index >= 0 && index < int(N) ? table[size_t(index)] : "";
}

// Joins designation, division and type name, with "--" for a blank division: designation 12
// without one starts "12/--". No space is added before the type name, so a gap there has to come
// from the table's own text.
std::string UnitLine(const Game& game, const UnitRecord& u) {
  std::string division = TrimLeft(UnitField(u.Division));
  if (division.empty()) division = "--";
  return TrimRight(UnitField(u.Designation)) + "/" + division +
         Entry(game.UnitTypeNames, u.UnitType);
}

void OrderLine(const Game& game, Kit& kit, int unit, int px, int py) {
  const UnitRecord& u = game.Units[unit];
  // A direction above 0 marks an attack order, and only then is slot 1 read as the target, packed
  // as column * 100 + row: 812 is column 8, row 12. Otherwise the same line shows the posture.
  const int direction = game.AttackOrders[unit][2];
  if (direction > 0) {
    const int target = game.AttackOrders[unit][1];
    kit.DrawText(px, py + 32, "Attacking", 3, 4);
    kit.DrawText(px + 80, py + 32, Entry(game.DirectionNames, direction), 3, 4);
    kit.DrawText(px + 104, py + 32, "To " + HexLabel(game, HexCodeColumn(target), HexCodeRow(target)), 3, 4);
  } else {
    kit.DrawText(px, py + 32, Entry(game.PostureNames, u.Posture), 3, 4);
  }
}

}  // namespace

void SelectedUnitPanel(const Game& game, const ScreenState& screen, Kit& kit, int unit, int px, int py) {
  // The fill comes first, wiping the previous unit's text and counter before anything new is
  // drawn.
  kit.FillBox(px - 54, py - 2, px + 162, py + 52, 4);
  kit.DrawBox(px - 54, py - 3, px + 162, py + 52, 3);
  kit.DrawBox(px - 55, py - 4, px + 162, py + 53, 3);
  // Checked before Units is indexed; 0 means no selection, and kMaxUnits itself is still a valid
  // number.
  if (unit <= 0 || unit > kMaxUnits) {
    kit.DrawText(px, py, "No Unit Selected", 3, 4);
    return;
  }
  kit.DrawText(px, py, "Selected Unit", 3, 4);
  kit.DrawText(px, py + 16, UnitLine(game, game.Units[unit]), 3, 4);
  OrderLine(game, kit, unit, px, py);
  DrawCounter(game, screen, kit, px - 50, py, unit);
}

}  // namespace ostrel
