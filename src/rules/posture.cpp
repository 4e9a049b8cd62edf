// The posture chosen in the menu goes to every unit of the hex.
#include "rules/posture.h"

#include "rules/action_steps.h"
#include "rules/stack_choice.h"
#include "rules/unit_cells.h"

namespace ostrel {

void ApplyPostureToHex(Game& game, int unit, int posture) {
  // The unit number is checked before it indexes Units, and a bad posture leaves the whole hex
  // unchanged.
  if (!cells::ValidUnit(game, unit) || posture < 0 || posture > 3) return;
  UnitRecord& u = game.Units[unit];
  u.Posture = static_cast<int16_t>(posture);
  for (int n : UnitsOnHex(game, u.Column, u.Row)) game.Units[n].Posture = u.Posture;
}

ActionOutcome SetHexPosture(Game& game, Player& player, SetPosture a) {
  if (!cells::ValidUnit(game, a.unit) || !game.Units[a.unit].OnMap() ||
      UnitSide(game, a.unit) != game.SideToMove)
    return Refused(a, "not a unit of the side to move");
  // An answer of -1 is accepted but changes no posture; the action still counts as done.
  if (a.posture && (*a.posture < -1 || *a.posture > 3)) return Refused(a, "no such posture");
  // The menu's answer is stored in the action, so the returned outcome is built with the choice
  // made.
  if (!a.posture) a.posture = player.PostureMenu(a.unit);
  if (*a.posture >= 0) ApplyPostureToHex(game, a.unit, *a.posture);
  return Done(a);
}

}  // namespace ostrel
