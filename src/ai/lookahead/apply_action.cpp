#include "ai/lookahead/apply_action.h"

#include <type_traits>

#include "ai/answering_player.h"
#include "rules/exploitation.h"
#include "rules/movement_phase.h"
#include "rules/phases.h"

namespace ostrel {

namespace {

constexpr int kLeft = 1, kRight = 2;

void Click(Game& game, Player& p, int buttons, int column, int row) {
  if (game.Phase == kPhaseExploitation) ExploitationClick(game, p, buttons, column, row);
  else MovementClick(game, p, buttons, column, row);
}

// A right click on a hex no unit stands on drops the selection.
void Deselect(Game& game, Player& p) {
  if (game.ActionIndex != kActionSelectHex) return;
  for (int r = 0; r < game.MapRows; ++r)
    for (int c = 0; c < game.MapColumns; ++c)
      if ((game.StackMap(c, r) & 0xFF) == 0) {
        Click(game, p, kRight, c, r);
        return;
      }
}

bool Placed(const Game& game, int unit, int column, int row) {
  const UnitRecord& u = game.Units[unit];
  return u.Column == column && u.Row == row;
}

}  // namespace

// Until the rules take actions themselves, each is made with the clicks a
// person would make for it.
bool Apply(Game& game, Player& screen, const Action& action) {
  AnsweringPlayer p(screen);
  return std::visit(
      [&](const auto& a) -> bool {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, SelectUnit>) {
          Deselect(game, p);
          const int unit = a.unit.value_or(0);
          p.stack = [unit](int, int offered) { return unit > 0 ? unit : offered; };
          p.shift = 1;
          Click(game, p, kLeft, a.column, a.row);
          return game.ActionIndex == kActionSelectHex && (unit == 0 || game.SelectedUnit == unit);
        } else if constexpr (std::is_same_v<A, DropSelection>) {
          Deselect(game, p);
          return true;
        } else if constexpr (std::is_same_v<A, MoveUnit>) {
          Click(game, p, kLeft, a.column, a.row);
          return Placed(game, a.unit, a.column, a.row);
        } else if constexpr (std::is_same_v<A, EvacuateUnit>) {
          Click(game, p, kLeft, a.column, a.row);
          return !game.Units[a.unit].OnMap();
        } else if constexpr (std::is_same_v<A, DeclareAttack>) {
          Click(game, p, kLeft, a.column, a.row);
          return game.AttackOrders[a.unit][1] == a.column * 100 + a.row;
        } else if constexpr (std::is_same_v<A, SetPosture>) {
          Deselect(game, p);
          const int posture = a.posture.value_or(-1);
          p.posture = [posture](int) { return posture; };
          const UnitRecord& u = game.Units[a.unit];
          Click(game, p, kRight, u.Column, u.Row);
          return u.Posture == posture;
        } else if constexpr (std::is_same_v<A, EndPhase>) {
          AdvancePhase(game, p);
          return true;
        } else {
          return false;
        }
      },
      action);
}

}  // namespace ostrel
