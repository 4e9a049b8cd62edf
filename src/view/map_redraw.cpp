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
#include "view/playback_line.h"
#include "view/status_panel.h"
#include "view/menu_bar/menu_bar.h"

namespace ostrel {

namespace {

// The watched redraw ("CkDraw") stops between its stages.
void CheckPause(const ScreenState& screen, Kit& kit) {
  if (screen.CheckDraw != 0) WaitForInput(kit);
}

// The selected unit is one the side the map is shown from may not see.
bool SelectionHidden(const Game& game, const ScreenState& screen) {
  return ShownSide(game, screen) != game.SideToMove && game.SelectedUnit > 0 &&
         !ShownInFull(game, screen, game.SelectedUnit);
}

// Draws on the page that is not shown; returns it.
int StartPage(const ScreenState& screen, Kit& kit) {
  kit.HideMouse();
  const int page = kit.DrawPage() == 0 ? 1 : 0;
  kit.SetDrawPage(page);
  if (screen.CheckDraw != 0) kit.ShowPage(page);
  kit.SetClip(0, 0, kScreenW, kScreenH);
  kit.ClearView(0);
  return page;
}

// The four stored quarters of the map picture, cut by the clip window.
void DrawMapPicture(const ScreenState& screen, Kit& kit) {
  for (int q = 1; q <= 4; ++q) {
    const MapQuarter& quarter = screen.MapQuarters[size_t(q)];
    const int sx = quarter.x - screen.ScrollX + kMapWindow.x1;
    const int sy = quarter.y - screen.ScrollY + kMapWindow.y1;
    if (std::abs(sx) <= 800 && std::abs(sy) <= 600) kit.RestoreRect(sx, sy, quarter.handle);
  }
}

void DrawMapWindow(const Game& game, const ScreenState& screen, Kit& kit, const HexRange& range) {
  kit.SetClip(kMapWindow.x1, kMapWindow.y1, kMapWindow.x2, kMapWindow.y2);
  DrawMapPicture(screen, kit);
  CheckPause(screen, kit);
  if (screen.ShowHexNumbers == -1) DrawHexNumbers(game, screen, kit, range);
  if (screen.ShowCenterDots == -1) DrawCenterDots(game, screen, kit, range);
  if (screen.ShowHexsides == -1) DrawHexOutlines(game, screen, kit, range);
  // Shown from the other side (the computer moving), the mover's reach, its
  // reinforcements and a selected unit it keeps hidden stay off the map.
  const bool mover = ShownSide(game, screen) == game.SideToMove;
  DrawReachAndZoc(game, screen, kit, range, mover);
  DrawCounters(game, screen, kit, range);
  if (game.SelectedUnit > 0 && !SelectionHidden(game, screen)) DrawSelectedUnit(game, screen, kit);
  DrawAttackArrows(game, screen, kit);
  if (game.Phase == kPhaseReinforcements && mover) ReinforcementPanel(game, screen, kit);
  CheckPause(screen, kit);
}

void DrawFrame(const Game& game, const ScreenState& screen, Kit& kit) {
  kit.SetClip(0, 0, kScreenW, kScreenH);
  DrawStatusPanel(game, kit);
  DrawSupplyLine(game, kit);
  SelectedUnitPanel(game, screen, kit, SelectionHidden(game, screen) ? 0 : game.SelectedUnit, 220, 24);
  CheckPause(screen, kit);
  DrawMenuBar(screen, kit);
  DrawScrollBars(game, screen, kit);
  kit.DrawLine(10, 109, 768, 109, 4);
  kit.DrawLine(9, 109, 9, 578, 4);
  DrawPlaybackLine(screen, kit);
  CheckPause(screen, kit);
}

}  // namespace

void MapRedraw(const Game& game, const ScreenState& screen, Kit& kit) {
  const int page = StartPage(screen, kit);
  const HexRange range = VisibleHexes(game, screen);
  DrawMapWindow(game, screen, kit, range);
  DrawFrame(game, screen, kit);
  if (screen.ShowMinimap != 0) Minimap(game, screen, kit);
  kit.ShowMouse();
  kit.ShowPage(page);
}

}  // namespace ostrel
