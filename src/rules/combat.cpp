// The Combat phase handler: one left click resolves every attack declared
// on the clicked hex; a right click shows the strength estimate instead.

#include <algorithm>
#include <string>

#include "base/text_util.h"
#include "rules/action_steps.h"
#include "rules/combat_codes.h"
#include "rules/combat_gather.h"
#include "rules/combat_odds.h"
#include "rules/combat_report.h"
#include "rules/map_cells.h"
#include "rules/stacks.h"
#include "rules/zones_of_control.h"
#include "rules/naval.h"
#include "rules/losses.h"
#include "rules/retreat.h"
#include "state/hex_code.h"

namespace ostrel {

namespace {

// What the attackers pay from the loss table (only when D <= A).
int TableLoss(Game& game, Player& player, const CombatForces& f, int choice, int modifier,
              int naval, int posture) {
  // The modified roll is the position in the table row, counted from 1; LossDigit gives 0 past the
  // row's end. A defence of 10 reads row 3.
  int loss = LossDigit(game, LossTableRow(f.defence), game.dice.Roll() + modifier);
  if (choice == kProbe) {
    // A probe saves two points but never goes below none: 3 becomes 1, and 1 becomes 0.
    if (loss > 0) loss = std::max(0, loss - 2);
  } else if (choice == kAssault) {
    // Added even to a table digit of 0, so an assault that reaches this table costs at least 2
    // before any halving for Delay.
    loss += 2;
  }
  // A negative `naval` is fire for the defender. It costs a second roll, read on row 2 whatever
  // the defence total is.
  if (naval < 0) {
    const int extra = LossDigit(game, 2, game.dice.Roll() + modifier);
    if (extra > 0) {
      player.MessageBox("Naval Fire causes" + NumText(extra) + "CP's extra causalities",
                        game.ShortMessageSeconds);
      loss += extra;
    }
  }
  // Halved last, so the assault and naval extras are halved too, and rounded up: 5 becomes 3, 1
  // stays 1.
  if (posture == kPostureDelay) loss = (loss + 1) / 2;
  return loss;
}

// The second code of a cell: its last two characters when it holds two.
std::string SecondCode(const std::string& cell) {
  // The cell is trimmed only to measure it. "NE" matches no code in ApplyResultCode, so a cell
  // with a single code adds nothing the second time.
  return TrimRight(cell).size() == 4 ? cell.substr(2, 2) : "NE";
}

// Only the unit record changes; the stack maps still show the unit until RebuildStacks runs, as
// Resolve does at its end.
void Eliminate(UnitRecord& u) {
  u.Column = 0;
  u.Row = 0;
  u.Strength = 0;
}

// Each defender goes its full length before the next one starts. The position is recorded after
// each single step, because the following step overwrites it.
void Retreat(Game& game, Player& player, const CombatForces& f, int length, int column, int row,
             CombatRecord& record) {
  for (int u : f.defenders) {
    UnitRecord& unit = game.Units[u];
    if (unit.UnitType == kCost) {
      if (!unit.OnMap()) continue;  // already lost in the fighting
      player.MessageBox("Coastal Defense units may |not retreat Unit eliminated",
                        game.ShortMessageSeconds);
      Eliminate(unit);
      continue;
    }
    // Losses were applied before the retreat, so a defender may have no strength left to move.
    if (unit.Strength < 1) continue;
    // A step can take the unit off the map, which ends its retreat early.
    for (int step = 0; step < length && unit.OnMap(); ++step) {
      RetreatOneHex(game, player, u, column, row);
      RecordRetreatStep(game, record, u);
      BuildZoc(game, game.SideToMove);  // the step traced the retreating side's zones
      player.Redraw();
    }
  }
}

// The odds the attacker faces while choosing: the plain attack's (a probe's
// too), the assault's one or two columns better, and the die-roll modifier.
std::string OddsBeforeTheChoice(const Game& game, const CombatForces& f, int shift, int column,
                                int row) {
  // `shift` already holds the armour shift and the nationality penalty; `extra` is the assault's
  // part. With 10 CP against 4 and no shift the line reads "Odds 2-1, Assault 3-1 to 4-1".
  const auto odds = [&](int extra) {
    std::string text;
    for (char c : OddsText(OddsColumn(f.attack, f.defence, shift + extra)))
      if (c != ' ') text += c;
    return text;
  };
  std::string text = "Odds " + odds(0) + ", Assault " + odds(1);
  if (odds(2) != odds(1)) text += " to " + odds(2);
  const int terrain = game.TerrainMap.Inside(column, row) ? game.TerrainMap(column, row) : 0;
  const int modifier = TerrainModifier(terrain, f.riverFlag);
  if (modifier != 0) text += ", DR +" + std::to_string(modifier);
  return text;
}

// 2 when no defender has strength left, 1 when none still stands on the hex, else 0. With no
// defenders at all both flags stay true and the result is 2. Call it after losses and retreats.
int Outcome(const Game& game, const CombatForces& f, int column, int row) {
  bool allGone = true, noneHere = true;
  for (int u : f.defenders) {
    const UnitRecord& unit = game.Units[u];
    allGone = allGone && unit.Strength == 0;
    noneHere = noneHere && !(unit.OnMap() && unit.Column == column && unit.Row == row);
  }
  if (allGone) return 2;
  return noneHere ? 1 : 0;
}

// True when some unit's order targets (column, row).
bool Attacked(const Game& game, int column, int row) {
  // Has to agree with GatherCombat on who attacks: a unit standing on the hex itself is a defender
  // there, whatever its order says.
  const int code = HexCode(column, row);
  for (int u = 1; u <= game.UnitCount && u <= kMaxUnits; ++u)
    if (game.AttackOrders[u][1] > 0 && game.AttackOrders[u][1] == code && game.Units[u].OnMap() &&
        !(game.Units[u].Column == column && game.Units[u].Row == row))
      return true;
  return false;
}

// `a` is a reference so that the answers given on the way are written into it. The dice are drawn
// in a fixed order (assault shift, combat roll, loss rolls), so moving a step that rolls changes
// the result of a replay.
CombatResult Resolve(Game& game, Player& player, ResolveCombat& a) {
  const int column = a.column, row = a.row;
  // Clears the attackers' orders, so the same attack cannot be resolved twice and nothing after
  // this point may refuse the action.
  CombatForces f = GatherCombat(game, column, row);
  for (int u : f.defenders) game.Units[u].AttackState = kEngaged;

  // The first defender is passed on, so an empty hex has to skip the call.
  const int naval = f.defenders.empty() ? 0 : NavalSupport(game, player, f.defenders[0], a.navalFire);
  // Subtracting a negative raises the defence: -4 turns 10 into 14.
  if (naval < 0) f.defence -= naval;
  else f.attack += naval;

  const int armour = ArmourShift(game, f, column, row);
  bool penalty = false;
  if (game.SideToMove == kAllied && f.attackers.size() >= 2) {
    f.attack += DivisionalBonus(game, player, f);
    penalty = AmericanAndBritish(game, f);
  }
  // Shown only when the question is about to be asked; an action that brings its choice skips it.
  if (!a.choice) player.ShowOdds(OddsBeforeTheChoice(game, f, armour - (penalty ? 1 : 0), column, row));
  const int choice = AskCombatChoice(player, a.choice);
  const int assault = choice == kAssault ? 1 + game.dice.Next(2) : 0;
  if (penalty)
    player.MessageBox("One column penalty for including |American and British Units in Attack",
                      game.ShortMessageSeconds);

  // With 12 CP against 5, an armour shift of 1 and an assault shift of 2: 12 / 5 gives 2, plus 2
  // for the column, plus 3, is column 7, or 5-1.
  const int column0 = OddsColumn(f.attack, f.defence, assault + armour - (penalty ? 1 : 0));
  const int terrain = game.TerrainMap.Inside(column, row) ? game.TerrainMap(column, row) : 0;
  const int modifier = TerrainModifier(terrain, f.riverFlag);

  // The defender's posture and name, read before any loss.
  RebuildStacks(game);
  const int top = game.TopUnitMap.Inside(column, row) ? game.TopUnitMap(column, row) : 0;
  const int posture = top > 0 ? static_cast<int>(game.Units[top].Posture) : static_cast<int>(kPostureDefend);
  const std::string name = UnitName(game, top);

  const int roll = game.dice.Roll() + modifier;
  const std::string cell = CrtCell(game, column0, roll);

  std::string summary = "Final Combat Odds " + OddsText(column0);
  if (armour != 0) summary += "|Armor Bonus:" + NumText(armour);
  if (assault > 0) summary += "|Assault Bonus:" + NumText(assault);
  summary += "|Terrain DR Mod:" + NumText(modifier) + "|Dieroll + Mod :" + NumText(roll) +
             "|Combat Result " + cell;

  CombatTally tally;
  // When the defence is stronger the table costs nothing, though a result code can still add
  // attacker losses below.
  if (f.defence <= f.attack) tally.attackerLoss = TableLoss(game, player, f, choice, modifier, naval, posture);
  // The loss shown is the table's alone, since the codes are applied afterwards.
  player.MessageBox(summary + "|Attacker Loss:" + NumText(tally.attackerLoss), game.LongMessageSeconds);

  ApplyResultCode(player, game, cell.substr(0, std::min<size_t>(2, cell.size())), choice, posture,
                  name, tally);
  ApplyResultCode(player, game, SecondCode(cell), choice, posture, name, tally);

  // Tested after both codes, as either may set the retreat. Each hex of retreat costs one more CP,
  // so R2 adds 2.
  if (armour == 1 && tally.retreat > 0) {
    player.MessageBox("Retreating unit suffer losses due |to enemy armor in open terrain",
                      game.ShortMessageSeconds);
    tally.defenderLoss += tally.retreat;
  }
  // Copies strengths and hexes for the notes, so it must precede the losses.
  CombatRecord record = RecordForces(game, f);
  ApplyLosses(game, player, tally.defenderLoss, f.defenders);
  ApplyLosses(game, player, tally.attackerLoss, f.attackers);
  if (tally.retreat > 0) Retreat(game, player, f, tally.retreat, column, row, record);

  const int outcome = Outcome(game, f, column, row);
  for (int u : f.attackers) {
    UnitRecord& unit = game.Units[u];
    if (unit.Strength < 1) Eliminate(unit);
    // The outcome, 0 to 2, becomes the attackers' remaining moves.
    unit.MovesLeft = static_cast<int16_t>(outcome);
    unit.Posture = kPostureAttack;
  }
  for (const std::string& note : CombatNotes(game, record, outcome)) player.Note(note);
  // The stacks and the zones of the moving side after the losses and the
  // retreat (which traced its own side's zones).
  RebuildStacks(game);
  BuildZoc(game, game.SideToMove);
  player.Redraw();
  return CombatResult{column0, TrimRight(cell), tally.attackerLoss};
}

}  // namespace

// `a` is a copy, so the answers filled in by Resolve reach the caller through the outcome. The
// checks all come first because Resolve starts changing the game at once, and a refusal must leave
// it untouched.
ActionOutcome ResolveCombatOn(Game& game, Player& player, ResolveCombat a) {
  if (!OnMapHex(game, a.column, a.row)) return Refused(a, "off the map");
  // No attack here: the defenders stay unseen.
  if (!Attacked(game, a.column, a.row)) return Refused(a, "no attack on that hex");
  if (a.choice && (*a.choice < kProbe || *a.choice > kAssault)) return Refused(a, "no such choice");
  const CombatResult result = Resolve(game, player, a);
  ActionOutcome outcome = Done(a);
  outcome.combat = result;
  return outcome;
}


}  // namespace ostrel
