// The Movement phase: select, move, evacuate and declare attacks as
// actions, and the mouse clicks that make them.

#include <optional>
#include <string>

#include "rules/action_steps.h"
#include "rules/hex_adjacency.h"
#include "rules/naval.h"
#include "rules/reach.h"
#include "rules/supply_paths.h"
#include "rules/unit_cells.h"
#include "rules/unit_selection.h"
#include "state/hex_code.h"

namespace ostrel {

namespace {

using cells::CancelAttackOrder;

void ShowShort(const Game& game, Player& player, const std::string& text) {
  player.MessageBox(text, game.ShortMessageSeconds);
}

// Takes the selected unit off the map; `arrival` marks it (kEvacuatedArrival
// for an evacuated AXIS unit, 0 gone for good).
void Evacuate(Game& game, Player& player, int s, int arrival) {
  ShowShort(game, player, "Evacuating Unit");
  // An evacuated unit fights no more: its order goes (and its point back).
  CancelAttackOrder(game, s);
  UnitRecord& u = game.Units[s];
  u.Column = 0;
  u.Row = 0;
  u.ArrivalTurn = static_cast<int16_t>(arrival);
  DropAndRefresh(game, player, kMovementSelection);
}

// Relies on the caller having checked that the hex is in reach: a negative Reach would be stored
// as the points left. The terrain and road of the hex being left are read first, because the new
// position overwrites the only record of it.
void Move(Game& game, Player& player, int s, int column, int row) {
  UnitRecord& u = game.Units[s];
  const int from = cells::Terrain(game, u.Column, u.Row);
  if ((from == kHill || from == kMountain) && game.RoadMap.Inside(u.Column, u.Row) &&
      game.RoadMap(u.Column, u.Row) > 0)
    u.UndoFlag = 'N';
  u.Column = static_cast<int16_t>(column);
  u.Row = static_cast<int16_t>(row);
  // Reach holds the points left on arrival, so the value becomes MovesLeft as it is; 0 is a legal
  // move that spends the last point. It has to be read before RefreshMaps works the maps out
  // afresh.
  u.MovesLeft = static_cast<int16_t>(cells::Reach(game, column, row));
  game.NothingMovedYet = 0;
  if (cells::SpotHiddenNeighbours(game, column, row)) u.UndoFlag = 'N';
  // An order stores its target hex and the direction from the old position, so it can't outlast
  // the move.
  CancelAttackOrder(game, s);
  // A unit stopping with 0 points next to an enemy stays selected, so its
  // attack can be declared at once.
  if (u.MovesLeft == 0 && !cells::EnemyNextTo(game, column, row))
    ClearSelection(game, kMovementSelection);
  // Passes game.SelectedUnit rather than `s`, since the selection may just have been cleared.
  RefreshMaps(game, player, game.SelectedUnit);
  player.Redraw();
}

// The hexes where the selected unit leaves the map rather than moves.
bool SeaHex(const Game& game, int column, int row) {
  // Holds only while the ALLIED side moves; for AXIS an ocean hex goes through the ordinary reach
  // test.
  return cells::Terrain(game, column, row) == kOcean && game.SideToMove == kAllied;
}
// True for either side; EvacuateSelected turns the ALLIED units away.
bool EvacuateHexInReach(const Game& game, int column, int row) {
  return cells::Terrain(game, column, row) == kEvacuate && cells::Reach(game, column, row) >= 0;
}

}  // namespace

ActionOutcome SelectForMovement(Game& game, Player& player, SelectUnit a) {
  return SelectInPhase(game, player, std::move(a), kMovementSelection);
}

// Evacuation hexes are refused before the reach test, because an Evacuate hex in reach would
// otherwise pass as a plain move.
ActionOutcome MoveInMovement(Game& game, Player& player, const MoveUnit& a) {
  if (!IsSelected(game, a.unit)) return Refused(a, NotSelected(a.unit));
  if (SeaHex(game, a.column, a.row) || EvacuateHexInReach(game, a.column, a.row))
    return Refused(a, "the unit evacuates there");
  if (cells::Reach(game, a.column, a.row) >= 0) {
    Move(game, player, a.unit, a.column, a.row);
    return Done(a);
  }
  // Out of reach, only an empty hex brings up a box; an occupied one is refused without it.
  if (cells::TopUnit(game, a.column, a.row) == 0) {
    ShowShort(game, player, "No Unit");
    return Refused(a, "No Unit");
  }
  return Refused(a, "out of reach");
}

// Two ways off the map: ALLIED units by an adjacent sea hex, gone for good, and AXIS units by an
// Evacuate hex in reach, marked with kEvacuatedArrival.
ActionOutcome EvacuateSelected(Game& game, Player& player, const EvacuateUnit& a) {
  if (!IsSelected(game, a.unit)) return Refused(a, NotSelected(a.unit));
  const UnitRecord& u = game.Units[a.unit];
  if (SeaHex(game, a.column, a.row)) {
    // The sea exit ignores Reach: what counts is that the unit has not moved and stands next to
    // the hex.
    if (cells::HasMoved(u) || !HexesAdjacent(u.Column, u.Row, a.column, a.row)) {
      const char* text = "Allied Units must start |Adjacent to Sea to Evacuate";
      ShowShort(game, player, text);
      return Refused(a, text);
    }
    Evacuate(game, player, a.unit, 0);
    return Done(a);
  }
  if (!EvacuateHexInReach(game, a.column, a.row)) return Refused(a, "no evacuation there");
  if (game.SideToMove == kAllied) {
    const char* text = "Allied Units may not |evacuate here";
    ShowShort(game, player, text);
    return Refused(a, text);
  }
  Evacuate(game, player, a.unit, kEvacuatedArrival);
  return Done(a);
}

// The tests run from selection through target and adjacency to supply, so the costly trace, which
// overwrites PathCostMap, comes last. Success drops the selection.
ActionOutcome DeclareAttackOn(Game& game, Player& player, const DeclareAttack& a) {
  if (!IsSelected(game, a.unit)) return Refused(a, NotSelected(a.unit));
  const int t = cells::TopUnit(game, a.column, a.row);
  // A hex the unit could move into is no target. The test for t == 0 must precede UnitSide, which
  // needs a real unit.
  if (SeaHex(game, a.column, a.row) || EvacuateHexInReach(game, a.column, a.row) ||
      cells::Reach(game, a.column, a.row) >= 0 || t == 0 ||
      UnitSide(game, t) == UnitSide(game, a.unit))
    return Refused(a, "no enemy there");
  const UnitRecord& u = game.Units[a.unit];
  if (!HexesAdjacent(u.Column, u.Row, a.column, a.row)) {
    ShowShort(game, player, "No Adjacent");
    return Refused(a, "No Adjacent");
  }
  // Slot 1 is the target's hex code and slot 2 the attack direction; both 0 means no order.
  auto& order = game.AttackOrders[a.unit];
  // The supply trace leaves its costs behind; a refusal takes them back.
  const Layer traced = game.PathCostMap;
  if (!InAttackSupply(game, player, a.unit)) {
    ShowShort(game, player, "Can not trace supply path");
    game.PathCostMap = traced;
    return Refused(a, "Can not trace supply path");
  }
  if (game.SideToMove == kAllied && game.AlliedSupply < 1) {
    ShowShort(game, player, "Out of Attack supply");
    // With no earlier order nothing has changed, so this is a refusal; otherwise the order is
    // wiped, and the action counts as done.
    if (order[1] == 0 && order[2] == 0) {
      game.PathCostMap = traced;
      return Refused(a, "Out of Attack supply");
    }
    // An order given earlier goes too.
    order[1] = 0;
    order[2] = 0;
  } else {
    order[1] = static_cast<int16_t>(HexCode(a.column, a.row));
    // Adjacency is already settled, so this yields 1..6 without a box. From (4, 5) to (5, 5) the
    // offset is 10, direction 3; from (5, 5) to (6, 5) the odd column makes it 9, direction 2.
    order[2] = static_cast<int16_t>(AttackDirection(game, player, u.Column, u.Row, a.column, a.row));
    // Only the ALLIED side pays a supply point for an order.
    if (game.SideToMove == kAllied) --game.AlliedSupply;
  }
  DropAndRefresh(game, player, kMovementSelection);
  return Done(a);
}

ActionOutcome DropMovementSelection(Game& game, Player& player, const DropSelection& a) {
  if (game.ActionIndex != kActionSelectHex) return Refused(a, "nothing selected");
  // The order must go while SelectedUnit still names the unit, hence before the drop. A stale
  // selection or `keepOrder` leaves orders alone.
  if (!StaleSelection(game) && !a.keepOrder) CancelAttackOrder(game, game.SelectedUnit);
  DropAndRefresh(game, player, kMovementSelection);
  return Done(a);
}

}  // namespace ostrel
