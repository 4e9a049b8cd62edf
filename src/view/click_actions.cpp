// What a click on the map means in each phase, as the action it makes.
#include "view/click_actions.h"

#include <optional>

#include "base/key_codes.h"
#include "base/mouse_buttons.h"
#include "rules/actions.h"
#include "rules/hex_adjacency.h"
#include "rules/naval.h"
#include "rules/stack_choice.h"
#include "rules/unit_cells.h"
#include "rules/unit_selection.h"

namespace ostrel {
namespace {

// A left click on a unit's hex: Ctrl picks a stack's top unit without the
// chooser, Shift shows the chooser even for alike units.
SelectUnit ClickSelect(const Game& game, int column, int row, int shift) {
  std::optional<int> pick;
  if ((shift & kCtrlBit) != 0 && UnitsOnHex(game, column, row).size() > 1)
    pick = cells::TopUnit(game, column, row);
  return SelectUnit{column, row, pick, (shift & kShiftBits) != 0};
}

// The hexes where the selected unit leaves the map rather than moves.
bool EvacuationHex(const Game& game, int column, int row) {
  const int terrain = cells::Terrain(game, column, row);
  return (terrain == kOcean && game.SideToMove == kAllied) ||
         (terrain == kEvacuate && cells::Reach(game, column, row) >= 0);
}

// A left (or both-button) click in the Movement phase while a unit is
// selected.
void SelectedClick(Game& game, Player& player, int column, int row, int shift) {
  const int s = game.SelectedUnit;
  const int t = cells::TopUnit(game, column, row);
  if (EvacuationHex(game, column, row)) {
    ApplyAction(game, player, EvacuateUnit{s, column, row});
  } else if (cells::Reach(game, column, row) >= 0 || t == 0) {
    ApplyAction(game, player, MoveUnit{s, column, row});  // "No Unit" out of reach
  } else if (UnitSide(game, t) == UnitSide(game, s)) {
    ApplyAction(game, player, ClickSelect(game, column, row, shift));
  } else {
    const UnitRecord& u = game.Units[s];
    const bool adjacent = HexesAdjacent(u.Column, u.Row, column, row);
    // An attack refused for its supply ends the selection all the same.
    if (!ApplyAction(game, player, DeclareAttack{s, column, row}).done && adjacent)
      ApplyAction(game, player, DropSelection{true});
  }
}

// A click with no unit selected: the left button selects; the right one
// shows the strength estimate on an enemy's hex and, where `postures`, opens
// the posture menu on one of the side to move. False after the estimate, which
// shows while the button is held (no wait for its release).
bool UnselectedClick(Game& game, Player& player, int buttons, int column, int row, int shift,
                     bool postures) {
  if (buttons == kLeftButton) {
    ApplyAction(game, player, ClickSelect(game, column, row, shift));
  } else if (buttons == kRightButton) {
    const int t = cells::TopUnit(game, column, row);
    if (t == 0) return true;
    if (UnitSide(game, t) != game.SideToMove) {
      StrengthEstimate(game, player, column, row);
      return false;
    }
    if (postures) ApplyAction(game, player, SetPosture{t, std::nullopt});
  }
  return true;
}

}  // namespace

void MovementMapClick(Game& game, Player& player, int buttons, int column, int row, int shift) {
  if (buttons == kNoButton) return;
  // A selection that names no unit on the map is dropped, not acted on.
  if (StaleSelection(game)) {
    ApplyAction(game, player, DropSelection{});
  } else if (game.ActionIndex == kActionSelectUnit) {
    if (!UnselectedClick(game, player, buttons, column, row, shift, true)) return;
  } else if (game.ActionIndex == kActionSelectHex) {
    const UnitRecord& s = game.Units[game.SelectedUnit];
    if (buttons == kRightButton) {
      if (s.Column == column && s.Row == row)
        ApplyAction(game, player, SetPosture{game.SelectedUnit, std::nullopt});
      else
        ApplyAction(game, player, DropSelection{});
      return;
    }
    if (buttons == kLeftButton || buttons == kBothButtons)
      SelectedClick(game, player, column, row, shift);
  }
  // One click acts once: wait for the release.
  player.WaitRelease();
}

void ExploitationMapClick(Game& game, Player& player, int buttons, int column, int row, int shift) {
  if (buttons == kNoButton) return;
  if (StaleSelection(game)) {
    ApplyAction(game, player, DropSelection{});
  } else if (game.ActionIndex == kActionSelectUnit) {
    if (!UnselectedClick(game, player, buttons, column, row, shift, false)) return;
  } else if (game.ActionIndex == kActionSelectHex) {
    const int s = game.SelectedUnit;
    if (buttons == kRightButton) {
      ApplyAction(game, player, DropSelection{});
    } else if (buttons == kLeftButton || buttons == kBothButtons) {
      const int t = cells::TopUnit(game, column, row);
      if (cells::Reach(game, column, row) >= 0 || t == 0)
        ApplyAction(game, player, MoveUnit{s, column, row});  // a beep out of reach
      else if (UnitSide(game, t) == UnitSide(game, s))
        ApplyAction(game, player, ClickSelect(game, column, row, shift));
    }
  }
  player.WaitRelease();
}

void CombatMapClick(Game& game, Player& player, int buttons, int column, int row) {
  if (buttons == kNoButton) return;
  if (buttons == kRightButton) return StrengthEstimate(game, player, column, row);
  if (OnMapHex(game, column, row)) ApplyAction(game, player, ResolveCombat{column, row, {}, {}});
}

}  // namespace ostrel
