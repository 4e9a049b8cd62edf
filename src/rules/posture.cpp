// The posture chosen in the menu goes to every unit of the hex.
#include "rules/posture.h"

#include "rules/stack_choice.h"
#include "rules/unit_cells.h"

namespace ostrel {

void ApplyPostureToHex(Game& game, int unit, int posture) {
  if (!cells::ValidUnit(game, unit) || posture < 0 || posture > 3) return;
  UnitRecord& u = game.Units[unit];
  u.Posture = static_cast<int16_t>(posture);
  for (int n : UnitsOnHex(game, u.Column, u.Row)) game.Units[n].Posture = u.Posture;
}

void OpenPostureMenu(Game& game, Player& player, int unit) {
  if (!cells::ValidUnit(game, unit)) return;
  const int posture = player.PostureMenu(unit);
  if (posture >= 0) ApplyPostureToHex(game, unit, posture);
}

}  // namespace ostrel
