#include "ai/lookahead/apply_action.h"

#include <type_traits>

#include "state/hex_code.h"

namespace ostrel {

namespace {

bool Placed(const Game& game, int unit, int column, int row) {
  const UnitRecord& u = game.Units[unit];
  return u.Column == column && u.Row == row;
}

// Whether the action did what it was meant to (a done action may still be
// a question answered "cancel", or a selection the stack gave otherwise).
bool Took(const Game& game, const Action& action) {
  return std::visit(
      [&](const auto& a) -> bool {
        using A = std::decay_t<decltype(a)>;
        if constexpr (std::is_same_v<A, SelectUnit>)
          return game.ActionIndex == kActionSelectHex && (!a.unit || game.SelectedUnit == *a.unit);
        else if constexpr (std::is_same_v<A, MoveUnit>)
          return Placed(game, a.unit, a.column, a.row);
        else if constexpr (std::is_same_v<A, EvacuateUnit>)
          return !game.Units[a.unit].OnMap();
        else if constexpr (std::is_same_v<A, DeclareAttack>)
          return game.AttackOrders[a.unit][1] == HexCode(a.column, a.row);
        else if constexpr (std::is_same_v<A, SetPosture>)
          return !a.posture || game.Units[a.unit].Posture == *a.posture;
        else
          return true;
      },
      action);
}

}  // namespace

bool Apply(Game& game, Player& screen, const Action& action, const AppliedHook& hook) {
  const int side = game.SideToMove;
  const auto told = [&](const ActionOutcome& outcome) {
    if (hook) hook(game, side, outcome);
    return outcome.done;
  };
  // The phase-end warning is answered in the action (PROCEED, no hotseat);
  // the end of the game goes on to the screen.
  if (const auto* end = std::get_if<EndPhase>(&action); end && !end->proceedWithoutMoves) {
    EndPhase answered = *end;
    answered.proceedWithoutMoves = true;
    if (!answered.hotseat) answered.hotseat = false;
    return told(ApplyAction(game, screen, answered));
  }
  return told(ApplyAction(game, screen, action)) && Took(game, action);
}

}  // namespace ostrel
