// Screen positions on the reinforcement panel and the map turned into the
// phase's actions.
#include "view/reinforcement_click.h"

#include <optional>

#include "base/mouse_buttons.h"
#include "base/geometry.h"
#include "rules/actions.h"
#include "view/reinforcement_panel.h"
#include "view/hex_geometry.h"
#include "view/map_window.h"

namespace ostrel {
namespace {

constexpr int kCounterStep = 54;

// The panel lies over the map, so it and its close box are tested first; otherwise a click on them
// would land a unit on the hex beneath.
void LeftClick(Game& game, const ScreenState& screen, Player& player, int x, int y) {
  const PanelPlace panel = ReinforcementPanelPlace(game, screen);
  const int dx = x - panel.x, dy = y - panel.y;
  if (PointInRect(dx, dy, 0, 0, panel.w, panel.h)) {
    // Picks count from 1, as the list's slot 0 holds its length: dx 53 gives 1, dx 54 gives 2.
    ApplyAction(game, player, PickArrival{dx / kCounterStep + 1});
  } else if (PointInRect(dx, dy, 0, -16, 8, 0)) {
    ApplyAction(game, player, EndPhase{});
    player.Redraw();
  } else if (PointInRect(x, y, kMapWindow)) {
    const std::optional<HexPos> hex = HexAtPoint(game, x, y, screen.ScrollX, screen.ScrollY);
    if (hex) ApplyAction(game, player, LandArrival{hex->column, hex->row});
  }
}

}  // namespace

void ReinforcementClick(Game& game, ScreenState& screen, Player& player, int buttons, int x, int y) {
  if (buttons == kNoButton) return;
  if (buttons == kRightButton) {
    ApplyAction(game, player, DropArrival{});
  } else if (buttons == kLeftButton || buttons == kBothButtons) {
    LeftClick(game, screen, player, x, y);
  }
  // Waits after any press, even one that did nothing, so that a button held down acts once.
  player.WaitRelease();
}

}  // namespace ostrel
