// The steps of one combat resolution, in the order they run.
#pragma once

#include <string>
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
// +1 when the attacker has more armour in open terrain, -1 when less.
int ArmourShift(const Game& game, const CombatForces& f, int column, int row);
// ALLIED divisional bonuses, with their messages; returns the CP added.
int DivisionalBonus(const Game& game, Player& player, const CombatForces& f);
bool AmericanAndBritish(const Game& game, const CombatForces& f);
// Probe, Attack or Assault.
int AskCombatChoice(Player& player);

// The odds column before the lookup cap; no division by zero.
int OddsColumn(int attack, int defence, int shifts);
std::string OddsText(int column);
int TerrainModifier(int terrain, int riverFlag);
// The CRT cell for the column and the modified roll ("" for no result).
std::string CrtCell(const Game& game, int column, int roll);
// AttackerLossTable row by the defenders' total, and its digit at `position`.
int LossTableRow(int defence);
int LossDigit(const Game& game, int row, int position);

struct CombatTally {
  int attackerLoss = 0, defenderLoss = 0, retreat = 0;
};
// One result code after the probe and posture conversions, with their
// messages, applied to the tally.
void ApplyResultCode(Player& player, const Game& game, std::string code, int choice,
                     int posture, const std::string& defenderName, CombatTally& tally);

}  // namespace ostrel
