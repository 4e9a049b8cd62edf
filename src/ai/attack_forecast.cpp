/*
 * Works out the average result of one attack by going through every combination of dice once, with
 * no random draw. ForecastAttack gathers the forces, adds the naval and divisional bonuses and
 * only then takes the odds, which depend on those sums. For each shift and combat roll it reads
 * the table, and for each loss and naval roll inside that it prices the case for both sides. The
 * sums are divided by the number of cases at the end.
 */
#include "ai/attack_forecast.h"

#include <algorithm>
#include <string>

#include "ai/quiet_player.h"
#include "base/hex_steps.h"
#include "base/text_util.h"
#include "rules/combat_codes.h"
#include "rules/combat_gather.h"
#include "rules/combat_odds.h"
#include "rules/hex_adjacency.h"
#include "rules/naval.h"

namespace ostrel {

namespace {

// The direction code from the attacker's hex to the target, 0 when they
// are not neighbours.
int DirectionCode(int ac, int ar, int tc, int tr) {
  for (int d : kDirections) {
    int c = ac, r = ar;
    HexStep(d, ac, ar, c, r);
    if (c == tc && r == tr) return d;
  }
  return 0;
}

template <size_t N>
bool NextToAny(int c, int r, const std::array<NavalHex, N>& hexes) {
  for (const NavalHex& h : hexes)
    if (HexesAdjacent(c, r, h.column, h.row)) return true;
  return false;
}

// The forces as the rules would gather them, with the defenders guessed.
CombatForces Gather(const Game& game, const std::vector<AttackerSpot>& attackers,
                    const DefenderGuess& d) {
  CombatForces f;
  for (const AttackerSpot& a : attackers) {
    const UnitRecord& u = game.Units[a.unit];
    f.attackers.push_back(a.unit);
    f.attack += u.Strength;
    // Tanks count in full as armour and kMech units by half, rounded as each is added: a tank of 4
    // and a kMech unit of 2 give 5.
    if (u.UnitType == kTank) f.attackArmour += u.Strength;
    else if (u.UnitType == kMech) f.attackArmour = int(Nearest(f.attackArmour + u.Strength / 2.0));
    const int code = DirectionCode(a.column, a.row, d.column, d.row);
    const int river = game.RiverMap.Inside(a.column, a.row) ? game.RiverMap(a.column, a.row) : 0;
    // One attacker without a river on its side facing the target clears the flag for the whole
    // group; a hex outside the river map counts as having none.
    if (code == 0 || (river & code) == 0) f.riverFlag = 0;
  }
  std::sort(f.attackers.begin(), f.attackers.end());
  f.defence = d.strength;
  f.defenceArmour = d.armour;
  return f;
}

struct CaseResult {
  int defenderLoss = 0, retreat = 0, attackerLoss = 0;
};

// The table's attacker loss for one loss roll (and one naval fire roll).
int TableLoss(const Game& game, int defence, int choice, int modifier, int lossRoll, int navalRoll,
              bool naval, int posture) {
  int loss = LossDigit(game, LossTableRow(defence), lossRoll + modifier);
  if (choice == kProbe) {
    if (loss > 0) loss = std::max(0, loss - 2);
  } else if (choice == kAssault) {
    loss += 2;
  }
  if (naval) loss += std::max(0, LossDigit(game, 2, navalRoll + modifier));
  // The halving comes last and rounds up, after the choice and the ships have had their say: a
  // digit of 3 in an assault makes 5, 2 from the ships make 7, and the delay posture leaves 4.
  if (posture == kPostureDelay) loss = (loss + 1) / 2;
  return loss;
}

// Worth of the defenders' fate in one case: the CP they lose, and a
// wipe-out (losses, a coastal unit that must retreat, or a retreat with
// nowhere to go costing 2 CP a hex).
long DefenderWorth(const DefenderGuess& d, const CaseResult& c, const AttackWorth& w, bool& wiped,
                   bool& vacated) {
  const int strength = d.strength;
  wiped = vacated = false;
  const long wipe = long(w.wipePerCp) * strength + long(w.wipePerUnit) * d.units + w.vacate;
  // A stack of strength 0 passes this test with a loss of 0, so it counts as wiped out.
  if (c.defenderLoss >= strength) {
    wiped = vacated = true;
    return long(w.killPerCp) * strength + wipe;
  }
  long worth = long(w.killPerCp) * c.defenderLoss;
  const int left = strength - c.defenderLoss;
  if (c.retreat == 0) return worth;
  // With strength 6 and a loss of 1, 5 CP are left: a blocked retreat of 2 hexes costs 4 and the
  // stack keeps its hex, while one of 3 hexes would cost 6 and wipes it out.
  if (d.coastal || (!d.canRetreat && 2 * c.retreat >= left)) {
    wiped = vacated = true;
    return worth + long(w.killPerCp) * left + wipe;
  }
  if (!d.canRetreat) return worth + long(w.killPerCp) * 2 * c.retreat;
  vacated = true;
  return worth + w.vacate;
}

long AttackerWorth(int attack, int loss, const AttackWorth& w) {
  // Without the second test, a group of strength 0 would count as wiped out at a loss of 0.
  if (loss >= attack && attack > 0)
    return -(long(w.lossPerCp) * attack + long(w.ownWipePerCp) * attack);
  return -long(w.lossPerCp) * loss;
}

}  // namespace

bool NavyFireOffered(const Game& game, const DefenderGuess& d) {
  return d.nationality < kAmerican && game.NavyFireUsed == 0 &&
         NextToAny(d.column, d.row, kOffensiveFireHexes);
}

AttackForecast ForecastAttack(const Game& game, int side, const std::vector<AttackerSpot>& attackers,
                              const DefenderGuess& d, int choice, bool fireNavy,
                              const AttackWorth& worth) {
  AttackForecast out;
  if (attackers.empty()) return out;
  QuietPlayer quiet;
  CombatForces f = Gather(game, attackers, d);
  bool naval = false;  // the defenders' ships fire at the attackers
  if (d.nationality == kAmerican && NextToAny(d.column, d.row, kDefenceSupportHexes)) {
    f.defence += 4;
    naval = true;
  } else if (fireNavy && NavyFireOffered(game, d)) {
    f.attack += 6;
  }
  const int armour = ArmourShift(game, f, d.column, d.row);
  int penalty = 0;
  if (side == kAllied && f.attackers.size() >= 2) {
    f.attack += DivisionalBonus(game, quiet, f);
    penalty = AmericanAndBritish(game, f) ? 1 : 0;
  }
  const int terrain = game.TerrainMap.Inside(d.column, d.row) ? game.TerrainMap(d.column, d.row) : 0;
  const int modifier = TerrainModifier(terrain, f.riverFlag);
  out.attack = f.attack;
  out.defence = f.defence;
  // The column as the rules' combat report gives it, before the assault's
  // own shift (a roll of the combat).
  out.column = OddsColumn(f.attack, f.defence, armour - penalty);
  out.odds = OddsText(out.column);

  // The naval and bonus CP are not units: losses fall on the real ones.
  int ownStrength = 0;
  for (const AttackerSpot& a : attackers) ownStrength += game.Units[a.unit].Strength;
  const std::vector<int> shifts = choice == kAssault ? std::vector<int>{1, 2} : std::vector<int>{0};
  const int navalRolls = naval ? 6 : 1;
  // Without defending ships there are 36 cases, or 72 for an assault; the naval roll multiplies
  // these by 6, up to 432.
  long total = 0, cases = 0, defLoss = 0, attLoss = 0, wipes = 0, vacates = 0;
  for (int shift : shifts) {
    const int column = OddsColumn(f.attack, f.defence, shift + armour - penalty);
    for (int roll = 1; roll <= 6; ++roll) {
      const std::string cell = CrtCell(game, column, roll + modifier);
      CombatTally tally;
      // A cell holds its codes two characters each; unless it has exactly four after trimming, NE
      // stands in for the second.
      const std::string first = cell.substr(0, std::min<size_t>(2, cell.size()));
      const std::string second = TrimRight(cell).size() == 4 ? cell.substr(2, 2) : "NE";
      ApplyResultCode(quiet, game, first, choice, d.posture, "", tally);
      ApplyResultCode(quiet, game, second, choice, d.posture, "", tally);
      // At an armour shift of exactly 1 the defenders also lose 1 CP for each hex of retreat,
      // added once both codes are in the tally.
      if (armour == 1 && tally.retreat > 0) tally.defenderLoss += tally.retreat;
      for (int lossRoll = 1; lossRoll <= 6; ++lossRoll)
        for (int navalRoll = 1; navalRoll <= navalRolls; ++navalRoll) {
          CaseResult c{tally.defenderLoss, tally.retreat, tally.attackerLoss};
          // The loss roll costs the attackers only when they at least match the defence, the
          // ships' 4 CP included. At 10 against 11 the result codes alone count, yet all the rolls
          // are still run so that each combat roll keeps the same weight.
          if (f.defence <= f.attack)
            c.attackerLoss += TableLoss(game, f.defence, choice, modifier, lossRoll, navalRoll, naval,
                                        d.posture);
          bool wiped = false, vacated = false;
          total += DefenderWorth(d, c, worth, wiped, vacated);
          total += AttackerWorth(ownStrength, c.attackerLoss, worth);
          defLoss += std::min(c.defenderLoss, d.strength);
          attLoss += std::min(c.attackerLoss, ownStrength);
          wipes += wiped;
          vacates += vacated;
          ++cases;
        }
    }
  }
  out.value = total / cases;
  // Multiplying before the division keeps two decimals: 90 CP lost over 36 cases gives 250, which
  // is 2.5 CP.
  out.defenderLoss = int(defLoss * 100 / cases);
  out.attackerLoss = int(attLoss * 100 / cases);
  out.wipeChance = int(wipes * 10000 / cases);
  out.vacateChance = int(vacates * 10000 / cases);
  return out;
}

}  // namespace ostrel
