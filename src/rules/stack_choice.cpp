/*
 * Turns a click on a hex into a unit number. PickUnitInHex lists the units there, then checks a
 * pick already given or goes on to ChooseFromStack, which spares the player the question when
 * StackAlike finds the units alike. A result above 0 names a unit, 0 means none and -1 a cancelled
 * choice.
 */
#include "rules/stack_choice.h"

#include <algorithm>

#include "rules/unit_cells.h"

namespace ostrel {

std::vector<int> UnitsOnHex(const Game& game, int column, int row) {
  std::vector<int> units;
  // Units off the map all sit at (0, 0); they never count as a stack there.
  for (int n = 1; n <= game.UnitCount && n <= kMaxUnits; ++n) {
    const UnitRecord& u = game.Units[n];
    if (u.OnMap() && u.Column == column && u.Row == row) units.push_back(n);
  }
  return units;
}

bool StackAlike(const Game& game, const std::vector<int>& units) {
  if (units.empty()) return true;
  const UnitRecord& a = game.Units[units.front()];
  for (int n : units) {
    const UnitRecord& u = game.Units[n];
    if (u.Strength != a.Strength || u.MovesLeft != a.MovesLeft || u.Division != a.Division ||
        game.AttackOrders[n][1] != game.AttackOrders[units.front()][1])
      return false;
  }
  return true;
}

int ChooseFromStack(Game& game, Player& player, int count, int unit, bool showChooser) {
  if (!cells::ValidUnit(game, unit)) return -1;
  const UnitRecord& u = game.Units[unit];
  const std::vector<int> units = UnitsOnHex(game, u.Column, u.Row);
  if (units.empty()) return -1;
  if (StackAlike(game, units) && !showChooser) return units.front();
  return player.ChooseFromStack(count, unit);
}

int PickUnitInHex(Game& game, Player& player, int column, int row, std::optional<int>& pick,
                  bool showChooser) {
  const std::vector<int> units = UnitsOnHex(game, column, row);
  if (units.empty()) return 0;
  if (pick) {
    // An empty hex has already given 0 above, so a recorded cancel counts only where units stand.
    if (*pick == -1) return -1;
    return std::find(units.begin(), units.end(), *pick) != units.end() ? *pick : 0;
  }
  // An enemy stack whose last unit is not engaged gives that unit without a question. Otherwise
  // `pick` is stored even when alike units made the chooser unnecessary.
  int s = units.back();
  if (units.size() > 1 &&
      (UnitSide(game, s) == game.SideToMove || game.Units[s].AttackState == kEngaged)) {
    s = ChooseFromStack(game, player, static_cast<int>(units.size()), s, showChooser);
    pick = s;
  }
  return s;
}

}  // namespace ostrel
