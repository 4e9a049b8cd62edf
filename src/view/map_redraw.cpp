// The full redraw: the whole screen rebuilt on the hidden page, then shown.
#include "view/map_redraw.h"
#include "view/minimap.h"

#include <cstdlib>

#include "ui/dialogs.h"
#include "view/reinforcement_panel.h"
#include "view/stack_drawing.h"
#include "view/unit_panels.h"
#include "view/map_window.h"
#include "view/map_overlays.h"
#include "view/scroll_bars.h"
#include "view/status_panel.h"
#include "view/menu_bar/menu_bar.h"

namespace ostrel {

namespace {

// The watched redraw ("CkDraw") stops between its stages.
void CheckPause(const Game& game, Kit& kit) {
  if (game.CheckDraw != 0) WaitForInput(kit);
}

// The selected unit is one the side the map is shown from may not see.
bool SelectionHidden(const Game& game) {
  return ShownSide(game) != game.SideToMove && game.SelectedUnit > 0 &&
         !ShownInFull(game, game.SelectedUnit);
}

// Draws on the page that is not shown; returns it.
int StartPage(const Game& game, Kit& kit) {
  kit.HideMouse();
  const int page = kit.DrawPage() == 0 ? 1 : 0;
  kit.SetDrawPage(page);
  if (game.CheckDraw != 0) kit.ShowPage(page);
  kit.SetClip(0, 0, kScreenW, kScreenH);
  kit.ClearView(0);
  return page;
}

// The four stored quarters of the map picture, cut by the clip window.
void DrawMapPicture(const Game& game, Kit& kit) {
  for (int q = 1; q <= 4; ++q) {
    const MapQuarter& quarter = game.MapQuarters[size_t(q)];
    const int sx = quarter.x - game.ScrollX + kMapWindow.x1;
    const int sy = quarter.y - game.ScrollY + kMapWindow.y1;
    if (std::abs(sx) <= 800 && std::abs(sy) <= 600) kit.RestoreRect(sx, sy, quarter.handle);
  }
}

void DrawMapWindow(const Game& game, Kit& kit, const HexRange& range) {
  kit.SetClip(kMapWindow.x1, kMapWindow.y1, kMapWindow.x2, kMapWindow.y2);
  DrawMapPicture(game, kit);
  CheckPause(game, kit);
  if (game.ShowHexNumbers == -1) DrawHexNumbers(game, kit, range);
  if (game.ShowCenterDots == -1) DrawCenterDots(game, kit, range);
  if (game.ShowHexsides == -1) DrawHexOutlines(game, kit, range);
  // Shown from the other side (the computer moving), the mover's reach, its
  // reinforcements and a selected unit it keeps hidden stay off the map.
  const bool mover = ShownSide(game) == game.SideToMove;
  DrawReachAndZoc(game, kit, range, mover);
  DrawCounters(game, kit, range);
  if (game.SelectedUnit > 0 && !SelectionHidden(game)) DrawSelectedUnit(game, kit);
  DrawAttackArrows(game, kit);
  if (game.Phase == kPhaseReinforcements && mover) ReinforcementPanel(game, kit);
  CheckPause(game, kit);
}

void DrawFrame(const Game& game, Kit& kit) {
  kit.SetClip(0, 0, kScreenW, kScreenH);
  DrawStatusPanel(game, kit);
  DrawSupplyLine(game, kit);
  SelectedUnitPanel(game, kit, SelectionHidden(game) ? 0 : game.SelectedUnit, 220, 24);
  CheckPause(game, kit);
  DrawMenuBar(game, kit);
  DrawScrollBars(game, kit);
  kit.DrawLine(10, 109, 768, 109, 4);
  kit.DrawLine(9, 109, 9, 578, 4);
  CheckPause(game, kit);
}

}  // namespace

void MapRedraw(const Game& game, Kit& kit) {
  const int page = StartPage(game, kit);
  const HexRange range = VisibleHexes(game);
  DrawMapWindow(game, kit, range);
  DrawFrame(game, kit);
  if (game.ShowMinimap != 0) Minimap(game, kit);
  kit.ShowMouse();
  kit.ShowPage(page);
}

}  // namespace ostrel
