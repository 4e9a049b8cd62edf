#include "rules/reinforcements.h"

#include "base/geometry.h"
#include "view/hex_geometry.h"
#include "rules/movement_costs.h"
#include "rules/phases.h"

namespace ostrel {
namespace {

constexpr int kCounterStep = 54;

void Refuse(Game& game, Player& player, const char* text) {
  player.MessageBox(text, game.ShortMessageSeconds);
}

void Place(Game& game, Player& player, UnitRecord& u, int column, int row, int moves) {
  u.MovesLeft = static_cast<int16_t>(moves);
  u.Column = static_cast<int16_t>(column);
  u.Row = static_cast<int16_t>(row);
  u.ArrivalTurn = 0;
  game.SelectedUnit = 0;
  game.ActionIndex = 1;
  RefreshMaps(game, player, 0);
  player.Redraw();
}

// The landing rules of each side; a refusal keeps the pick.
void Land(Game& game, Player& player, int column, int row) {
  UnitRecord& u = game.Units[game.SelectedUnit];
  const int m = u.MovesLeft;
  if ((game.StackMap(column, row) & 0xFF) > 2)
    return Refuse(game, player, "Can not over stack reinforcements");
  const int terrain = game.TerrainMap(column, row);
  const int control = game.ControlMap(column, row);
  if (game.SideToMove == kAllied) {
    if (control != 1)
      return Refuse(game, player, "Reinforcements can only be placed in control hexes");
    // A landing never leaves a unit below 0 points.
    if (terrain == kTown) return Place(game, player, u, column, row, MaxOf(m - 2, 0));
    if (terrain == kCity) return Place(game, player, u, column, row, MaxOf(m - 1, 0));
    if (terrain == kBeach) return Place(game, player, u, column, row, m / 2 + m % 2);
    return Refuse(game, player, "Allied Reinforcements can only land on beaches or ports");
  }
  if (control != -1)
    return Refuse(game, player, "Reinforcements can only be placed in control hexes");
  if (terrain == kCity) return Place(game, player, u, column, row, MaxOf(m - 1, 0));
  if (u.UnitType != kPara)
    return Refuse(game, player, "AXIS Sea borne Reinforcements |can only land at ports");
  if (terrain >= kHill) return Refuse(game, player, "Paratroopers can only land in open terrain");
  player.MessageBox("Making an air landing!", game.ShortMessageSeconds);
  Place(game, player, u, column, row, MinOf(3, m));
}

void LeftClick(Game& game, Player& player, int x, int y) {
  const auto& list = game.ReinforcementList;
  const int dx = x - list[11], dy = y - list[12];
  const int count = list[0];
  if (PointInRect(dx, dy, 0, 0, list[13], list[14])) {
    if (count < 1) return;  // an empty panel has nothing to pick
    game.SelectedUnit = list[MinOf(dx / kCounterStep + 1, count)];
    game.ActionIndex = 2;
    player.Redraw();
  } else if (PointInRect(dx, dy, 0, -16, 8, 0)) {
    AdvancePhase(game, player);
    player.Redraw();
  } else if (PointInRect(x, y, 10, 110, 760, 570) && game.ActionIndex == 2) {
    if (game.SelectedUnit < 1 || game.SelectedUnit > game.UnitCount) return;
    ScreenToHex(game, x, y, game.ScrollX, game.ScrollY);
    const int column = game.HexColumn, row = game.HexRow;
    // Hex (0, 0) stands for "off the map": a unit placed there would be lost.
    if (!HexOnMap(game, column, row) || (column == 0 && row == 0)) return;
    Land(game, player, column, row);
  }
}

}  // namespace

void ReinforcementClick(Game& game, Player& player, int buttons, int x, int y) {
  if (buttons == 0) return;
  if (buttons == 2) {
    game.SelectedUnit = 0;
    game.ActionIndex = 1;
    player.Redraw();
  } else if (buttons == 1 || buttons == 3) {
    LeftClick(game, player, x, y);
  }
  player.WaitRelease();
}

}  // namespace ostrel
