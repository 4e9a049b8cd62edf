#include "rules/unit_selection.h"

#include "rules/action_steps.h"
#include "rules/reach.h"
#include "rules/stack_choice.h"
#include "rules/unit_cells.h"

namespace ostrel {

bool StaleSelection(const Game& game) {
  return game.ActionIndex == kActionSelectHex &&
         (!cells::ValidUnit(game, game.SelectedUnit) || !game.Units[game.SelectedUnit].OnMap());
}

bool IsSelected(const Game& game, int unit) {
  return game.ActionIndex == kActionSelectHex && !StaleSelection(game) &&
         game.SelectedUnit == unit && UnitSide(game, unit) == game.SideToMove;
}

std::string NotSelected(int unit) { return "unit " + std::to_string(unit) + " is not selected"; }

void ClearSelection(Game& game, const SelectionRules& rules) {
  game.SelectedUnit = 0;
  game.*rules.shownReach = 0;
  game.ActionIndex = kActionSelectUnit;
}

void DropAndRefresh(Game& game, Player& player, const SelectionRules& rules) {
  ClearSelection(game, rules);
  RefreshMaps(game, player, 0);
  player.Redraw();
}

ActionOutcome SelectInPhase(Game& game, Player& player, SelectUnit a, const SelectionRules& rules) {
  if (!OnMapHex(game, a.column, a.row)) return Refused(a, "off the map");
  const bool selecting = game.ActionIndex == kActionSelectHex;
  const int s = PickUnitInHex(game, player, a.column, a.row, a.unit, a.showChooser);
  if (s > 0) a.unit = s;
  if (s == -1 || UnitSide(game, s) != game.SideToMove) {
    if (s != -1 && rules.beepsOnRefusal) player.Beep();
    // A cancelled chooser while a unit is selected ends that selection
    // too, so no click can act for a unit that is no longer selected.
    if (s == -1 && selecting) {
      DropAndRefresh(game, player, rules);
      return Done(a);
    }
    if (!selecting && game.SelectedUnit != 0) {
      game.SelectedUnit = 0;
      return Done(a);
    }
    if (s == -1) return Done(a);
    return Refused(a, s == 0 ? "no unit there" : "not a unit of the side to move");
  }
  int16_t& shown = game.*rules.shownReach;
  // With nothing selected there is no reach on screen, whatever a phase
  // change or a loaded game left behind.
  if (!selecting) shown = 0;
  game.SelectedUnit = static_cast<int16_t>(s);
  if (s == shown) return Done(a);
  shown = static_cast<int16_t>(s);
  if (rules.marksBeforeDrawing) game.ActionIndex = kActionSelectHex;
  RefreshMaps(game, player, s);
  player.Redraw();
  game.ActionIndex = kActionSelectHex;  // now, where it was not before
  return Done(a);
}

}  // namespace ostrel
