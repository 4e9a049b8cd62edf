/*
 * Opens a small list of four postures beside a unit's hex and waits for the mouse. A left press on
 * a row applies that posture and returns its index 0 to 3; a right press, or a unit number out of
 * range, gives -1. PopupScreen keeps the map underneath and puts it back.
 */
#include "map/posture_menu.h"

#include "fut_tool/geometry.h"
#include "map/counters.h"
#include "map/hex_geometry.h"
#include "map/popup_screen.h"
#include "rules/movement_phase.h"

namespace ostrel {

namespace {

void DrawPostureList(const Game& game, Kit& kit, const PopupBox& box, int marked) {
  kit.SelectFont(1);
  for (int k = 0; k < 4; ++k) {
    const bool reversed = k == marked;
    kit.DrawText(box.left + 4, box.top + 4 + 16 * k, game.PostureNames[k], reversed ? 3 : 4,
                 reversed ? 4 : 3);
  }
}

}  // namespace

PopupBox PostureMenuBox(int hx, int hy) {
  PopupBox box{hx + 60, hy - 72, 80, 72};
  // Near the right edge the box moves to the left of the hex: hx 650 gives 710 + 80 = 790, so left
  // becomes 560.
  if (box.left + box.width > 760) box.left = hx - 90;
  if (box.top < 110) box.top = hy + 40;
  return box;
}

int PostureMenuScreen(Game& game, Kit& kit, int unit) {
  if (unit < 1 || unit > kMaxUnits) return -1;
  const UnitRecord& u = game.Units[unit];
  int result = -1;
  {
    PopupScreen screen(kit);
    SelectedUnitPanel(game, kit, unit, 220, 24);
    const ScreenPoint h = HexOrigin(game, u.Column, u.Row, game.ScrollX, game.ScrollY);
    const PopupBox box = PostureMenuBox(h.x, h.y);
    kit.FillBox(box.left, box.top, box.left + box.width, box.top + box.height, 3);
    kit.DrawBox(box.left, box.top, box.left + box.width, box.top + box.height, 4);
    DrawPostureList(game, kit, box, u.Posture);
    kit.ShowMouse();

    // The menu opens on a right press, which would close it at once.
    screen.WaitRelease();
    for (bool open = true; open;) {
      const int buttons = screen.PollButtons();
      const int dx = kit.MouseX() - box.left, dy = kit.MouseY() - box.top - 4;
      if (buttons & 2) {
        open = false;
      } else if ((buttons & 1) && PointInRect(dx, dy, 0, 0, 81, 73)) {
        // Rows are 16 high, and the last few pixels would count as a fifth: dy 70 / 16 = 4 is held
        // to 3.
        result = MinOf(dy / 16, 3);
        kit.HideMouse();
        DrawPostureList(game, kit, box, result);
        ApplyPostureToHex(game, unit, result);
        open = false;
      }
    }
    // A left press still held would reach the map as a click.
    screen.WaitRelease();
    // Restored before the panel is drawn; the destructor's restore would otherwise wipe the new
    // panel.
    screen.Restore();
    SelectedUnitPanel(game, kit, game.SelectedUnit, 220, 24);
  }
  return result;
}

}  // namespace ostrel
