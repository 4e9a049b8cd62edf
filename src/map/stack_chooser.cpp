/*
 * Shows the units of one hex side by side and returns the number of the one clicked, or -1 on a
 * right press, a bad unit number or an empty hex. The box is sized from the units found, and
 * PopupScreen puts the map back on return.
 */
#include "map/stack_chooser.h"

#include <vector>

#include "fut_tool/geometry.h"
#include "map/counters.h"
#include "map/hex_geometry.h"
#include "map/popup_screen.h"
#include "rules/stack_choice.h"

namespace ostrel {

PopupBox StackChooserBox(int hx, int hy, int count) {
  PopupBox box{hx + 60, hy + 30, 54 * count, 50};
  // Three units make 162 pixels; at hx 600 the right edge would be 822, so the box goes left to
  // 600 - 162 - 60 = 378.
  if (box.left + box.width > 760) box.left = hx - box.width - 60;
  if (box.top + box.height > 570) box.top = hy - 50 - 30;
  return box;
}

int ChooseFromStackScreen(Game& game, Kit& kit, int /*count*/, int unit) {
  if (unit < 1 || unit > kMaxUnits) return -1;
  const UnitRecord& u = game.Units[unit];
  // The list is counted here again, so the box always matches it.
  const std::vector<int> units = UnitsOnHex(game, u.Column, u.Row);
  const int n = static_cast<int>(units.size());
  if (n == 0) return -1;

  PopupScreen screen(kit);
  const ScreenPoint h = HexOrigin(game, u.Column, u.Row, game.ScrollX, game.ScrollY);
  const PopupBox box = StackChooserBox(h.x, h.y, n);
  kit.FillBox(box.left, box.top, box.left + box.width, box.top + box.height, 0);
  for (int k = 1; k <= n; ++k) {
    const int x = box.left + 54 * k - 50;
    DrawCounter(game, kit, x, box.top, units[k - 1]);
    DrawAttackArrow(game, kit, x, box.top, game.AttackOrders[units[k - 1]][2]);
  }
  kit.ShowMouse();

  // The click that opened the chooser must not pick at once.
  screen.WaitRelease();
  int result = 0;
  while (result == 0) {
    const int buttons = screen.PollButtons();
    // Each unit has 54 pixels: dx 60 picks the second, and the right border itself is held to the
    // last unit.
    const int dx = kit.MouseX() - box.left, dy = kit.MouseY() - box.top;
    if (buttons & 2)
      result = -1;
    else if ((buttons & 1) && PointInRect(dx, dy, 0, 0, box.width, box.height))
      result = units[MinOf(dx / 54 + 1, n) - 1];
  }
  screen.WaitRelease();
  return result;
}

}  // namespace ostrel
