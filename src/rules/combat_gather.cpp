// Who fights: the defenders of the hex, the attackers that target it, the
// armour on each side and the ALLIED divisional bonuses.
#include "rules/combat_gather.h"

#include "base/text_util.h"
#include "state/hex_code.h"

namespace ostrel {

bool RiverAlongAttack(const Game& game, const UnitRecord& u, int direction) {
  // Directions 1 to 6 use bits 0 to 5 of the hex's river value, so direction 3 tests mask 4. Any
  // other direction, or a hex off the map, counts as no river.
  if (direction < 1 || direction > 6) return false;
  if (!game.RiverMap.Inside(u.Column, u.Row)) return false;
  return (game.RiverMap(u.Column, u.Row) & (1 << (direction - 1))) != 0;
}

CombatForces GatherCombat(Game& game, int column, int row) {
  CombatForces f;
  const int code = HexCode(column, row);
  for (int u = 1; u <= game.UnitCount && u <= kMaxUnits; ++u) {
    UnitRecord& unit = game.Units[u];
    auto& order = game.AttackOrders[u];
    // Position is tested before the order, so a unit is never on both sides of one combat.
    if (unit.OnMap() && unit.Column == column && unit.Row == row) {
      f.defenders.push_back(u);
      f.defence += unit.Strength;
      if (unit.UnitType == kTank || unit.UnitType == kMech) f.defenceArmour += unit.Strength;
    } else if (order[1] > 0 && order[1] == code && unit.OnMap()) {
      f.attackers.push_back(u);
      f.attack += unit.Strength;
      // Attacking tanks count in full, mechanised units by half, while both count in full for the
      // defence. The sum is rounded after each mechanised unit, so the order of the units can
      // matter.
      if (unit.UnitType == kTank) f.attackArmour += unit.Strength;
      else if (unit.UnitType == kMech)
        f.attackArmour = static_cast<int>(Nearest(f.attackArmour + unit.Strength / 2.0));
      // The flag starts at 2, and one attacker with no river on its hexside drops it to 0 for the
      // whole combat. Read order[2] before it is cleared below.
      if (!RiverAlongAttack(game, unit, order[2])) f.riverFlag = 0;
      order[1] = 0;
      order[2] = 0;
      unit.AttackState = kEngaged;
    }
  }
  return f;
}

// Equal armour, including none on either side, gives no shift, and so does a hex outside the map.
int ArmourShift(const Game& game, const CombatForces& f, int column, int row) {
  const int t = game.TerrainMap.Inside(column, row) ? game.TerrainMap(column, row) : -1;
  if (t != kClear && t != kAirport && t != kBeach) return 0;
  if (f.defenceArmour < f.attackArmour) return 1;
  if (f.defenceArmour > f.attackArmour) return -1;
  return 0;
}

// `seen` lets each division score once. Three units of one division and two of another bring 6 + 2
// = 8; a fourth unit of the first adds nothing. Units with a blank division are skipped.
int DivisionalBonus(const Game& game, Player& player, const CombatForces& f) {
  int bonus = 0;
  std::vector<std::string> seen;
  for (int u : f.attackers) {
    const std::string div = game.Units[u].DivisionText();
    if (Trim(div).empty()) continue;
    bool counted = false;
    for (const auto& s : seen) counted = counted || s == div;
    if (counted) continue;
    seen.push_back(div);
    int members = 0;
    for (int v : f.attackers) members += game.Units[v].DivisionText() == div ? 1 : 0;
    if (members >= 3) {
      bonus += 6;
      player.MessageBox(TrimRight(div) + " Division gets Divisional |Bonus of +6 CPs",
                        game.ShortMessageSeconds);
    } else if (members == 2) {
      bonus += 2;
      player.MessageBox(TrimRight(div) + " Division gets Partial |Divisional Bonus of +2 CPs",
                        game.ShortMessageSeconds);
    }
  }
  return bonus;
}

// Units of other nationalities neither cause nor prevent the penalty.
bool AmericanAndBritish(const Game& game, const CombatForces& f) {
  bool american = false, british = false;
  for (int u : f.attackers) {
    american = american || game.Units[u].Nationality == kAmerican;
    british = british || game.Units[u].Nationality == kBritish;
  }
  return american && british;
}

int AskCombatChoice(Player& player, std::optional<int>& choice) {
  if (choice) return *choice;
  const int answer = player.ButtonDialog(
      {" Do you wish to Assault or Probe?", "   Assault: +1-2 column shifts",
       "           +2 Attacker losses", "   Probe : D2,D1,R2 become R1",
       "            But no or little ", "            Attacker loss     ", ""},
      {" PROBE  ", " ATTACK ", " ASSULT "});
  // An answer outside 1 to 3 counts as a plain attack. It is stored in `choice`, so the applied
  // action carries it and a replay does not ask.
  choice = answer >= kProbe && answer <= kAssault ? answer : kAttack;
  return *choice;
}

}  // namespace ostrel
