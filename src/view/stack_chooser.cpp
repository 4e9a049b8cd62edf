/*
 * Lets the player pick one unit of a stack from a row of counters drawn over the map. The units
 * are listed afresh from the hex, and that one list sizes the box, fills it and turns the click
 * back into a unit number. The screen is saved before the box is drawn and restored after the
 * choice, while the calling code waits.
 */
#include "view/stack_chooser.h"

#include <string>
#include <vector>

#include "base/mouse_buttons.h"
#include "ui/dialogs.h"
#include "base/geometry.h"
#include "ui/screen_save.h"
#include "view/counters.h"
#include "view/stack_drawing.h"
#include "view/map_window.h"
#include "view/hex_geometry.h"
#include "rules/stack_choice.h"

namespace ostrel {

// For three units and hx 600 the box runs from 660 to 822; if that passes the edge it moves to
// 378..540, again 60 pixels clear of hx.
PopupBox StackChooserBox(int hx, int hy, int count) {
  PopupBox box{hx + 60, hy + 30, 54 * count, 50};
  if (box.left + box.width > kMapWindow.x2) box.left = hx - box.width - 60;
  if (box.top + box.height > kMapWindow.y2) box.top = hy - 50 - 30;
  return box;
}

namespace {

void DrawChooser(const Game& game, const ScreenState& screen, Kit& kit, const PopupBox& box, const std::vector<int>& units) {
  kit.FillBox(box.left, box.top, box.left + box.width, box.top + box.height, 0);
  for (size_t k = 1; k <= units.size(); ++k) {
    // Counters start 4 pixels into their 54-pixel cells: 4, 58, 112.
    const int x = box.left + 54 * static_cast<int>(k) - 50;
    DrawCounter(game, screen, kit, x, box.top, units[k - 1]);
    DrawAttackArrow(screen, kit, x, box.top, game.AttackOrders[units[k - 1]][2]);
  }
}

// Polls until a right press (-1) or a left press inside the box (the
// unit under the pointer).
int PickFromBox(Kit& kit, const PopupBox& box, const std::vector<int>& units) {
  const int n = static_cast<int>(units.size());
  for (;;) {
    kit.UpdateMouse();
    const int buttons = kit.MouseButtons();
    const int dx = kit.MouseX() - box.left, dy = kit.MouseY() - box.top;
    if (buttons & kRightButton) return -1;
    // dx 60 falls in the second cell and gives units[1]. MinOf keeps a dx equal to the full width
    // on the last unit; the list must not be empty.
    if ((buttons & kLeftButton) && PointInRect(dx, dy, 0, 0, box.width, box.height))
      return units[MinOf(dx / 54 + 1, n) - 1];
  }
}

}  // namespace

int ChooseFromStackScreen(Game& game, const ScreenState& screen, Kit& kit, int /*count*/, int unit) {
  if (unit < 1 || unit > kMaxUnits) return -1;
  const UnitRecord& u = game.Units[unit];
  // The list is counted here again, so the box always matches it.
  const std::vector<int> units = UnitsOnHex(game, u.Column, u.Row);
  if (units.empty()) return -1;

  ScreenSave saved(kit);
  kit.HideMouse();
  const ScreenPoint h = HexOrigin(game, u.Column, u.Row, screen.ScrollX, screen.ScrollY);
  const PopupBox box = StackChooserBox(h.x, h.y, static_cast<int>(units.size()));
  DrawChooser(game, screen, kit, box, units);
  kit.ShowMouse();
  // The press that opened the chooser must not pick at once.
  WaitForRelease(kit);
  const int result = PickFromBox(kit, box, units);
  // The picking press must be let go too, or it could be taken for a click on the map.
  WaitForRelease(kit);
  kit.FlushKeys();
  kit.HideMouse();
  saved.Restore();
  kit.ShowMouse();
  kit.Log().Line("stack chooser: " + std::to_string(result));
  return result;
}

}  // namespace ostrel
