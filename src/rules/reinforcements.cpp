#include "rules/reinforcements.h"

#include "base/geometry.h"
#include "rules/map_cells.h"
#include "rules/reach.h"

namespace ostrel {
namespace {

constexpr int kMaxListed = 10;

void Refuse(Game& game, Player& player, const char* text) {
  player.MessageBox(text, game.ShortMessageSeconds);
}

void Place(Game& game, Player& player, UnitRecord& u, int column, int row, int moves) {
  u.MovesLeft = static_cast<int16_t>(moves);
  u.Column = static_cast<int16_t>(column);
  u.Row = static_cast<int16_t>(row);
  u.ArrivalTurn = 0;
  game.SelectedUnit = 0;
  game.ActionIndex = kActionSelectUnit;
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
    if (control != kAlliedControl)
      return Refuse(game, player, "Reinforcements can only be placed in control hexes");
    // A landing never leaves a unit below 0 points.
    if (terrain == kTown) return Place(game, player, u, column, row, MaxOf(m - 2, 0));
    if (terrain == kCity) return Place(game, player, u, column, row, MaxOf(m - 1, 0));
    if (terrain == kBeach) return Place(game, player, u, column, row, m / 2 + m % 2);
    return Refuse(game, player, "Allied Reinforcements can only land on beaches or ports");
  }
  if (control != kAxisControl)
    return Refuse(game, player, "Reinforcements can only be placed in control hexes");
  if (terrain == kCity) return Place(game, player, u, column, row, MaxOf(m - 1, 0));
  if (u.UnitType != kPara)
    return Refuse(game, player, "AXIS Sea borne Reinforcements |can only land at ports");
  if (terrain >= kHill) return Refuse(game, player, "Paratroopers can only land in open terrain");
  player.MessageBox("Making an air landing!", game.ShortMessageSeconds);
  Place(game, player, u, column, row, MinOf(3, m));
}

}  // namespace

void ListArrivals(Game& game) {
  auto& list = game.ReinforcementList;
  list.fill(0);
  int n = 0;
  const int last = MinOf(game.UnitCount, kMaxUnits);
  for (int unit = 1; unit <= last && n < kMaxListed; ++unit) {
    const UnitRecord& u = game.Units[unit];
    if (u.ArrivalTurn != 0 && UnitSide(game, unit) == game.SideToMove &&
        u.ArrivalTurn <= game.Turn) {
      list[size_t(++n)] = int16_t(unit);
    }
  }
  list[0] = int16_t(n);
}

void PickArrival(Game& game, Player& player, int slot) {
  const auto& list = game.ReinforcementList;
  const int count = MinOf(list[0], kMaxListed);
  if (count < 1 || slot < 1) return;
  game.SelectedUnit = list[size_t(MinOf(slot, count))];
  game.ActionIndex = kActionSelectHex;
  player.Redraw();
}

void DropArrivalPick(Game& game, Player& player) {
  game.SelectedUnit = 0;
  game.ActionIndex = kActionSelectUnit;
  player.Redraw();
}

void LandPickedArrival(Game& game, Player& player, int column, int row) {
  if (game.ActionIndex != kActionSelectHex) return;
  if (game.SelectedUnit < 1 || game.SelectedUnit > game.UnitCount) return;
  // Hex (0, 0) stands for "off the map": a unit placed there would be lost.
  if (!OnMapHex(game, column, row) || (column == 0 && row == 0)) return;
  Land(game, player, column, row);
}

}  // namespace ostrel
