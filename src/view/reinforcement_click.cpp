// Screen positions on the reinforcement panel and the map turned into the
// phase's rule entry points.
#include "view/reinforcement_click.h"

#include <optional>

#include "base/mouse_buttons.h"
#include "base/geometry.h"
#include "rules/phases.h"
#include "rules/reinforcements.h"
#include "view/hex_geometry.h"
#include "view/map_window.h"

namespace ostrel {
namespace {

constexpr int kCounterStep = 54;

// The panel's place, as its last drawing left it in ReinforcementList.
void LeftClick(Game& game, Player& player, int x, int y) {
  const auto& list = game.ReinforcementList;
  const int dx = x - list[11], dy = y - list[12];
  if (PointInRect(dx, dy, 0, 0, list[13], list[14])) {
    PickArrival(game, player, dx / kCounterStep + 1);
  } else if (PointInRect(dx, dy, 0, -16, 8, 0)) {
    AdvancePhase(game, player);
    player.Redraw();
  } else if (PointInRect(x, y, kMapWindow)) {
    const std::optional<HexPos> hex = HexAtPoint(game, x, y, game.ScrollX, game.ScrollY);
    if (hex) LandPickedArrival(game, player, hex->column, hex->row);
  }
}

}  // namespace

void ReinforcementClick(Game& game, Player& player, int buttons, int x, int y) {
  if (buttons == kNoButton) return;
  if (buttons == kRightButton) {
    DropArrivalPick(game, player);
  } else if (buttons == kLeftButton || buttons == kBothButtons) {
    LeftClick(game, player, x, y);
  }
  player.WaitRelease();
}

}  // namespace ostrel
