// Who fights: the defenders of the hex, the attackers that target it, the
// armour on each side, the ALLIED divisional bonuses and the kind of combat.
#pragma once

#include <optional>
#include <vector>

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

enum CombatChoice { kProbe = 1, kAttack = 2, kAssault = 3 };

struct CombatForces {
  std::vector<int> attackers, defenders;  // unit indices, in unit-table order
  int attack = 0, defence = 0;            // A and D, CP
  int attackArmour = 0, defenceArmour = 0;
  int riverFlag = 2;
};

// Defenders standing in (c, r) and every unit whose order targets it; the
// attackers' orders are cleared and they become engaged (the defenders only
// once the combat is known to take place).
CombatForces GatherCombat(Game& game, int column, int row);
// True when a river runs along the hexside the unit attacks across.
bool RiverAlongAttack(const Game& game, const UnitRecord& u, int direction);
// +1 when the attacker has more armour in open terrain, -1 when less.
int ArmourShift(const Game& game, const CombatForces& f, int column, int row);
// ALLIED divisional bonuses, with their messages; returns the CP added.
int DivisionalBonus(const Game& game, Player& player, const CombatForces& f);
bool AmericanAndBritish(const Game& game, const CombatForces& f);
// Probe, Attack or Assault: `choice` when given, else the player's answer
// (filled in).
int AskCombatChoice(Player& player, std::optional<int>& choice);

}  // namespace ostrel
