#include "view/posture_menu.h"

#include <string>

#include "base/mouse_buttons.h"
#include "ui/dialogs.h"
#include "base/geometry.h"
#include "ui/screen_save.h"
#include "view/unit_panels.h"
#include "view/map_window.h"
#include "view/hex_geometry.h"
#include "rules/posture.h"

namespace ostrel {

PopupBox PostureMenuBox(int hx, int hy) {
  PopupBox box{hx + 60, hy - 72, 80, 72};
  if (box.left + box.width > kMapWindow.x2) box.left = hx - 90;
  if (box.top < kMapWindow.y1) box.top = hy + 40;
  return box;
}

namespace {

void DrawPostureList(const Game& game, Kit& kit, const PopupBox& box, int marked) {
  kit.SelectFont(1);
  for (int k = 0; k < 4; ++k) {
    const bool reversed = k == marked;
    kit.DrawText(box.left + 4, box.top + 4 + 16 * k, game.PostureNames[k], reversed ? 3 : 4,
                 reversed ? 4 : 3);
  }
}

// Polls until a right press (-1) or a left press on the list (0..3).
int PickPosture(Kit& kit, const PopupBox& box) {
  for (;;) {
    kit.UpdateMouse();
    const int buttons = kit.MouseButtons();
    const int dx = kit.MouseX() - box.left, dy = kit.MouseY() - box.top - 4;
    if (buttons & kRightButton) return -1;
    if ((buttons & kLeftButton) && PointInRect(dx, dy, 0, 0, 81, 73)) return MinOf(dy / 16, 3);
  }
}

// The selected unit's panel as it will be once the rule has given the chosen
// posture to the hex (the rule applies it after the menu closes, with no
// redraw in between).
void ClosingPanel(const Game& game, const ScreenState& screen, Kit& kit, int unit, int posture) {
  if (posture < 0) return SelectedUnitPanel(game, screen, kit, game.SelectedUnit, 220, 24);
  Game after = game;
  ApplyPostureToHex(after, unit, posture);
  SelectedUnitPanel(after, screen, kit, after.SelectedUnit, 220, 24);
}

}  // namespace

int PostureMenuScreen(const Game& game, const ScreenState& screen, Kit& kit, int unit) {
  if (unit < 1 || unit > kMaxUnits) return -1;
  const UnitRecord& u = game.Units[unit];

  ScreenSave saved(kit);
  kit.HideMouse();
  SelectedUnitPanel(game, screen, kit, unit, 220, 24);
  const ScreenPoint h = HexOrigin(game, u.Column, u.Row, screen.ScrollX, screen.ScrollY);
  const PopupBox box = PostureMenuBox(h.x, h.y);
  kit.FillBox(box.left, box.top, box.left + box.width, box.top + box.height, 3);
  kit.DrawBox(box.left, box.top, box.left + box.width, box.top + box.height, 4);
  DrawPostureList(game, kit, box, u.Posture);
  kit.ShowMouse();

  // The menu opens on a right press, which would close it at once.
  WaitForRelease(kit);
  const int result = PickPosture(kit, box);
  if (result >= 0) {
    kit.HideMouse();
    DrawPostureList(game, kit, box, result);
  }
  // A left press still held would reach the map as a click.
  WaitForRelease(kit);
  kit.FlushKeys();
  kit.HideMouse();
  saved.Restore();
  ClosingPanel(game, screen, kit, unit, result);
  kit.ShowMouse();
  kit.Log().Line("posture menu: " + std::to_string(result));
  return result;
}

}  // namespace ostrel
