// The exact expected result of one attack, over every die face of the
// combat roll, the attacker-loss roll, the assault shift and the naval
// fire roll, computed with the rules' own odds, table and result-code
// steps on the attacker's view of the defenders.
#pragma once

#include <vector>

#include "state/game.h"

namespace ostrel {

// What the attacker assumes of the defending hex.
struct DefenderGuess {
  int column = 0, row = 0;
  int strength = 0, armour = 0;
  int nationality = 0;  // of the counter seen on top
  int posture = 2;      // DEFEND unless something says otherwise
  bool coastal = false;   // coastal defence units never retreat
  bool canRetreat = true; // some neighbour would take a retreating unit
  int units = 1;          // counters in the hex, as far as known
};

// An attacker and the hex it attacks from.
struct AttackerSpot {
  int unit = 0, column = 0, row = 0;
};

// Worth of the outcomes, in hundredths of a victory point.
struct AttackWorth {
  int killPerCp = 200;     // an enemy CP destroyed
  int wipePerCp = 200;     // more, per defending CP, when the hex is wiped out
  int vacate = 0;          // the defenders leave the hex
  int lossPerCp = 200;     // an own CP lost
  int ownWipePerCp = 200;  // more, per attacking CP, when the attackers are wiped out
  int wipePerUnit = 0;     // more, per defending unit, when the hex is wiped out
};

struct AttackForecast {
  int column = 0;           // odds column before the table's cap and the assault's shift
  int attack = 0, defence = 0;
  int defenderLoss = 0;     // expected CP, hundredths
  int attackerLoss = 0;     // expected CP, hundredths
  int wipeChance = 0;       // percent x 100 (0..10000)
  int vacateChance = 0;     // percent x 100, including a wipe-out
  long value = 0;           // expected worth, hundredths of a point
  std::string odds;         // its text, as the summary shows it
};

// choice: 1 Probe, 2 Attack, 3 Assault; fireNavy: answer "FIRE!" when the
// navy's offensive fire is offered.
AttackForecast ForecastAttack(const Game& game, int side, const std::vector<AttackerSpot>& attackers,
                              const DefenderGuess& defender, int choice, bool fireNavy,
                              const AttackWorth& worth);

// Whether the navy would offer its fire against this defender (the
// nationality seen on top).
bool NavyFireOffered(const Game& game, const DefenderGuess& defender);

}  // namespace ostrel
