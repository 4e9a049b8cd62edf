// The Movement phase handler: select, move, evacuate, set postures and
// declare attacks with the mouse.
#include "rules/movement_phase.h"

#include "base/mouse_buttons.h"
#include "rules/hex_adjacency.h"
#include "rules/posture.h"
#include "rules/reach.h"
#include "rules/supply_paths.h"
#include "rules/naval.h"
#include "rules/stack_choice.h"
#include "rules/unit_cells.h"

namespace ostrel {

namespace {

using cells::CancelAttackOrder;

void DropSelection(Game& game) {
  game.SelectedUnit = 0;
  game.LastReachUnit = 0;
  game.ActionIndex = kActionSelectUnit;
}

// The selection ends: the reach and the frame leave the screen.
void DropAndRefresh(Game& game, Player& player) {
  DropSelection(game);
  RefreshMaps(game, player, 0);
  player.Redraw();
}

void ShowShort(const Game& game, Player& player, const std::string& text) {
  player.MessageBox(text, game.ShortMessageSeconds);
}

void Select(Game& game, Player& player, int column, int row) {
  const int s = PickUnitInHex(game, player, column, row);
  if (s == -1 || UnitSide(game, s) != game.SideToMove) {
    // A cancelled chooser while a unit is selected ends that selection
    // too, so no click can act for a unit that is no longer selected.
    if (game.ActionIndex == kActionSelectHex)
      DropAndRefresh(game, player);
    else
      game.SelectedUnit = 0;
    return;
  }
  game.SelectedUnit = static_cast<int16_t>(s);
  if (s == game.LastReachUnit) return;
  game.LastReachUnit = static_cast<int16_t>(s);
  game.ActionIndex = kActionSelectHex;
  RefreshMaps(game, player, s);
  player.Redraw();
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
  DropAndRefresh(game, player);
}

void SeaEvacuation(Game& game, Player& player, int s, int column, int row) {
  const UnitRecord& u = game.Units[s];
  if (cells::HasMoved(u) || !HexesAdjacent(u.Column, u.Row, column, row)) {
    ShowShort(game, player, "Allied Units must start |Adjacent to Sea to Evacuate");
    return;
  }
  Evacuate(game, player, s, 0);
}

void Move(Game& game, Player& player, int s, int column, int row) {
  UnitRecord& u = game.Units[s];
  const int from = cells::Terrain(game, u.Column, u.Row);
  if ((from == kHill || from == kMountain) && game.RoadMap.Inside(u.Column, u.Row) &&
      game.RoadMap(u.Column, u.Row) > 0)
    u.UndoFlag = 'N';
  u.Column = static_cast<int16_t>(column);
  u.Row = static_cast<int16_t>(row);
  u.MovesLeft = static_cast<int16_t>(cells::Reach(game, column, row));
  game.NothingMovedYet = 0;
  if (cells::SpotHiddenNeighbours(game, column, row)) u.UndoFlag = 'N';
  CancelAttackOrder(game, s);
  // A unit stopping with 0 points next to an enemy stays selected, so its
  // attack can be declared at once.
  if (u.MovesLeft == 0 && !cells::EnemyNextTo(game, column, row)) DropSelection(game);
  RefreshMaps(game, player, game.SelectedUnit);
  player.Redraw();
}

void Attack(Game& game, Player& player, int s, int column, int row) {
  const UnitRecord& u = game.Units[s];
  if (!HexesAdjacent(u.Column, u.Row, column, row)) {
    ShowShort(game, player, "No Adjacent");
    return;
  }
  if (!InAttackSupply(game, player, s)) {
    ShowShort(game, player, "Can not trace supply path");
  } else if (game.SideToMove == kAllied && game.AlliedSupply < 1) {
    ShowShort(game, player, "Out of Attack supply");
    game.AttackOrders[s][1] = 0;
    game.AttackOrders[s][2] = 0;
  } else {
    game.AttackOrders[s][1] = static_cast<int16_t>(column * 100 + row);
    game.AttackOrders[s][2] =
        static_cast<int16_t>(AttackDirection(game, player, u.Column, u.Row, column, row));
    if (game.SideToMove == kAllied) --game.AlliedSupply;
  }
  DropAndRefresh(game, player);
}

// A left (or both-button) click while a unit is selected.
void SelectedClick(Game& game, Player& player, int column, int row) {
  const int s = game.SelectedUnit;
  const int terrain = cells::Terrain(game, column, row);
  const int reach = cells::Reach(game, column, row);
  if (terrain == kOcean && game.SideToMove == kAllied) {
    SeaEvacuation(game, player, s, column, row);
  } else if (terrain == kEvacuate && reach >= 0) {
    if (game.SideToMove == kAllied)
      ShowShort(game, player, "Allied Units may not |evacuate here");
    else
      Evacuate(game, player, s, kEvacuatedArrival);
  } else if (reach >= 0) {
    Move(game, player, s, column, row);
  } else {
    const int t = cells::TopUnit(game, column, row);
    if (t == 0)
      ShowShort(game, player, "No Unit");
    else if (UnitSide(game, t) == UnitSide(game, s))
      Select(game, player, column, row);
    else
      Attack(game, player, s, column, row);
  }
}

}  // namespace

void MovementClick(Game& game, Player& player, int buttons, int column, int row) {
  if (buttons == kNoButton) return;
  // With nothing selected there is no reach on screen, whatever a phase
  // change or a loaded game left behind.
  if (game.ActionIndex == kActionSelectUnit) game.LastReachUnit = 0;
  if (game.ActionIndex == kActionSelectHex && (!cells::ValidUnit(game, game.SelectedUnit) ||
                                !game.Units[game.SelectedUnit].OnMap())) {
    // A selection that names no unit on the map (say from a damaged saved
    // game) is dropped rather than acted on.
    DropAndRefresh(game, player);
  } else if (game.ActionIndex == kActionSelectUnit) {
    if (buttons == kLeftButton) {
      Select(game, player, column, row);
    } else if (buttons == kRightButton) {
      const int t = cells::TopUnit(game, column, row);
      if (t != 0) {
        if (UnitSide(game, t) != game.SideToMove) {
          StrengthEstimate(game, player, column, row);
          return;
        }
        OpenPostureMenu(game, player, t);
      }
    }
  } else if (game.ActionIndex == kActionSelectHex) {
    const UnitRecord& s = game.Units[game.SelectedUnit];
    if (buttons == kRightButton) {
      if (s.Column == column && s.Row == row) {
        OpenPostureMenu(game, player, game.SelectedUnit);
        return;
      }
      CancelAttackOrder(game, game.SelectedUnit);
      DropAndRefresh(game, player);
      return;
    }
    if (buttons == kLeftButton || buttons == kBothButtons) SelectedClick(game, player, column, row);
  }
  // One click acts once: wait for the release.
  player.WaitRelease();
}

}  // namespace ostrel
