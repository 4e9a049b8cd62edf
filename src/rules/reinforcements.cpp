/*
 * Lists the moving side's arrivals and takes one from the list to the map. PickArrivalSlot puts a
 * listed unit into SelectedUnit and switches ActionIndex to hex selection; LandArrivalOn requires
 * both before it tries the landing rules. A successful landing clears the pick and refreshes the
 * maps, which also rebuilds the list, while DropArrivalAction clears the pick without placing
 * anything.
 */
#include "rules/reinforcements.h"

#include "base/geometry.h"
#include "rules/action_steps.h"
#include "rules/map_cells.h"
#include "rules/reach.h"

namespace ostrel {
namespace {

constexpr int kMaxListed = 10;

// A refusal keeps the pick; its text is the reason.
const char* Refuse(Game& game, Player& player, const char* text) {
  player.MessageBox(text, game.ShortMessageSeconds);
  return text;
}

// ArrivalTurn must be 0 before RefreshMaps runs, because the list rebuilt there takes in units
// whose arrival turn is set and reached. The null result tells the caller that the unit landed.
const char* Place(Game& game, Player& player, UnitRecord& u, int column, int row, int moves) {
  u.MovesLeft = static_cast<int16_t>(moves);
  u.Column = static_cast<int16_t>(column);
  u.Row = static_cast<int16_t>(row);
  u.ArrivalTurn = 0;
  game.SelectedUnit = 0;
  game.ActionIndex = kActionSelectUnit;
  RefreshMaps(game, player, 0);
  player.Redraw();
  return nullptr;
}

// The landing rules of each side: nullptr when the unit landed, else why not.
const char* Land(Game& game, Player& player, int column, int row) {
  UnitRecord& u = game.Units[game.SelectedUnit];
  const int m = u.MovesLeft;
  // The low byte of StackMap is the number of units on the hex, so a hex already holding three
  // takes no more.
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
    // A beach costs half the points, rounded in the unit's favour: 7 leaves 4, where a town would
    // leave 5 and a city 6.
    if (terrain == kBeach) return Place(game, player, u, column, row, m / 2 + m % 2);
    return Refuse(game, player, "Allied Reinforcements can only land on beaches or ports");
  }
  if (control != kAxisControl)
    return Refuse(game, player, "Reinforcements can only be placed in control hexes");
  if (terrain == kCity) return Place(game, player, u, column, row, MaxOf(m - 1, 0));
  // Cities were handled above, so from here only a paratroop unit can still land, and it too needs
  // an Axis-controlled hex.
  if (u.UnitType != kPara)
    return Refuse(game, player, "AXIS Sea borne Reinforcements |can only land at ports");
  // This relies on the numeric order of the terrain codes: kHill and everything above it is closed
  // to an air landing.
  if (terrain >= kHill) return Refuse(game, player, "Paratroopers can only land in open terrain");
  player.MessageBox("Making an air landing!", game.ShortMessageSeconds);
  return Place(game, player, u, column, row, MinOf(3, m));
}

}  // namespace

void ListArrivals(Game& game) {
  auto& list = game.ReinforcementList;
  list.fill(0);
  int n = 0;
  const int last = MinOf(game.UnitCount, kMaxUnits);
  // The scan stops once ten units are listed; later ones appear when a rebuild finds that earlier
  // ones have landed.
  for (int unit = 1; unit <= last && n < kMaxListed; ++unit) {
    const UnitRecord& u = game.Units[unit];
    if (u.ArrivalTurn != 0 && UnitSide(game, unit) == game.SideToMove &&
        u.ArrivalTurn <= game.Turn) {
      // The count is raised before it is used as the index, which keeps entry 0 free for the
      // total.
      list[size_t(++n)] = int16_t(unit);
    }
  }
  list[0] = int16_t(n);
}

ActionOutcome PickArrivalSlot(Game& game, Player& player, const PickArrival& a) {
  const auto& list = game.ReinforcementList;
  const int count = MinOf(list[0], kMaxListed);
  if (count < 1) return Refused(a, "no reinforcements to place");
  if (a.slot < 1) return Refused(a, "no such slot");
  // With 4 units listed, slot 9 picks the fourth.
  game.SelectedUnit = list[size_t(MinOf(a.slot, count))];
  game.ActionIndex = kActionSelectHex;
  player.Redraw();
  return Done(a);
}

ActionOutcome DropArrivalAction(Game& game, Player& player, const DropArrival& a) {
  game.SelectedUnit = 0;
  game.ActionIndex = kActionSelectUnit;
  player.Redraw();
  return Done(a);
}

ActionOutcome LandArrivalOn(Game& game, Player& player, const LandArrival& a) {
  if (game.ActionIndex != kActionSelectHex || game.SelectedUnit < 1 ||
      game.SelectedUnit > game.UnitCount)
    return Refused(a, "no reinforcement picked");
  // Hex (0, 0) stands for "off the map": a unit placed there would be lost.
  if (!OnMapHex(game, a.column, a.row) || (a.column == 0 && a.row == 0))
    return Refused(a, "off the map");
  if (const char* why = Land(game, player, a.column, a.row)) return Refused(a, why);
  return Done(a);
}

}  // namespace ostrel
