/*
 * Drives the game through its phases with AdvancePhase: phase 0 sets up a new game, 1 is
 * reinforcements, 2 Movement, 3 Combat and 4 Exploitation. A test builds a small game, queues the
 * player's dialog answers before the call, then checks the game's fields and the player's log.
 * Phase 1 is passed over when no unit is due and phase 3 when no attack is declared, so one call
 * can move on by two phases. Closing phase 4 hands play to the other side, and FinishTurnChange
 * completes that change after an end-of-game choice has stopped it.
 */
#include "rules/phases.h"
#include "rules/attack_states.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "rules/reach.h"
#include "support/scripted_player.h"
#include "support/test_game.h"

namespace ostrel {
namespace {

using test::AddUnit;
using test::Entries;
using test::Logged;
using test::TurnsGame;
using test::UnitSetup;
using Scripted = ostrel::test::ScriptedPlayer;

// Two ALLIED units of one division in one hex: a zone around them when AXIS moves.
void AlliedPair(Game& g, int16_t col, int16_t row) {
  AddUnit(g, {.nationality = kBritish, .column = col, .row = row, .division = "51H"});
  AddUnit(g, {.nationality = kBritish, .column = col, .row = row, .division = "51H"});
}

TEST(NewGameSetUp, TurnOneAxisMovementWithHalfAllowancesInTheWest) {
  Game g = TurnsGame();
  g.TerrainMap(0, 0) = kOcean;
  g.ControlMap.Fill(1);
  g.ControlMap(0, 0) = 0;
  // Phase 0 makes the next AdvancePhase set up a new game. The fields set after it differ from the
  // values expected below, so one that set-up left alone would show.
  g.Phase = 0;
  g.Turn = 9;
  g.SideToMove = kAllied;
  g.AlliedSupply = 4;
  g.SelectedUnit = 2;
  g.NothingMovedYet = 0;
  // The halving covers columns up to 9: the units in columns 3, 9 and 0 are cut, while the one in
  // column 10 keeps its full allowance of 5.
  const int five = AddUnit(g, {.column = 3, .row = 2, .allowance = 5});
  const int seven = AddUnit(g, {.column = 9, .row = 2, .allowance = 7});
  const int six = AddUnit(g, {.nationality = kItalian, .column = 0, .row = 4, .allowance = 6});
  const int east = AddUnit(g, {.column = 10, .row = 2, .allowance = 5});
  const int allied = AddUnit(g, {.nationality = kAmerican, .column = 15, .row = 8});
  Scripted p;
  AdvancePhase(g, p);
  EXPECT_EQ(g.Phase, 2);
  EXPECT_EQ(g.Turn, 1);
  EXPECT_EQ(g.SideToMove, kAxis);
  EXPECT_EQ(g.ActionIndex, 1);
  EXPECT_EQ(g.AlliedSupply, 0);
  EXPECT_EQ(g.SelectedUnit, 0);
  EXPECT_EQ(g.NothingMovedYet, -1);
  EXPECT_EQ(g.ControlMap(0, 0), 0);  // ocean keeps its value
  EXPECT_EQ(g.ControlMap(7, 7), -1);
  // An exact half goes to the even number here: 5 gives 2.5 and becomes 2, 7 gives 3.5 and becomes
  // 4. Cutting off the fraction would break the second unit and rounding up the first. The first
  // ALLIED turn rounds differently, 5 becoming 3.
  const std::pair<int, int> expected[] = {{five, 2}, {seven, 4}, {six, 3}, {east, 5}};
  for (auto [n, moves] : expected) {
    const UnitRecord& u = g.Units[n];
    EXPECT_EQ(u.MovesLeft, moves) << n;
    EXPECT_EQ(u.SavedMoves(), moves) << n;
    // The start hex is packed as column * 256 + row, so (3, 2) is 770. Attack orders pack their
    // hex with a factor of 100 instead; the two codes must not be mixed.
    EXPECT_EQ(u.StartHex, u.Column * 256 + u.Row);
    EXPECT_EQ(u.AttackState, 3);
    EXPECT_EQ(u.UndoFlag, 'Y');
  }
  // The side not to move gets -1, which differs from 0: it marks a unit that may not move at all.
  EXPECT_EQ(g.Units[allied].MovesLeft, -1);
  EXPECT_EQ(g.Units[allied].AttackState, 3);
  EXPECT_TRUE(p.log.empty());
}

TEST(NewGameSetUp, ZonesOfTheNewPositionNotOfTheLastGame) {
  Game g = TurnsGame();
  g.ZocMap.Fill(-1);  // left over from a previous game
  // No enemy is near this unit, so it would lose points only if the stale zones were still read
  // when the allowances are worked out.
  const int free = AddUnit(g, {.column = 12, .row = 2, .allowance = 6});
  const int zoned = AddUnit(g, {.column = 12, .row = 7, .allowance = 6});
  AlliedPair(g, 12, 8);
  Scripted p;
  AdvancePhase(g, p);
  EXPECT_EQ(g.Units[free].MovesLeft, 6);
  // Starting in an enemy zone costs 2 points: 6 - 2 = 4.
  EXPECT_EQ(g.Units[zoned].MovesLeft, 4);
  EXPECT_EQ(g.Units[zoned].SavedMoves(), 6);  // saved before the zone loss
}

TEST(NewGameSetUp, FixedSeedRepeatsTheDice) {
  Game g = TurnsGame();
  Scripted p;
  AdvancePhase(g, p);
  const int a = g.dice.Next(1000), b = g.dice.Next(1000);
  // Going back to phase 0 must seed the dice again. Without that the next two throws would carry
  // on the sequence after a and b instead of repeating it.
  g.Phase = 0;
  AdvancePhase(g, p);
  EXPECT_EQ(g.dice.Next(1000), a);
  EXPECT_EQ(g.dice.Next(1000), b);
}

// A game in the AXIS Movement phase of turn 1.
Game MovementGame(Scripted& p) {
  Game g = TurnsGame();
  AddUnit(g, {.column = 12, .row = 4});
  AddUnit(g, {.nationality = kAmerican, .column = 12, .row = 5});
  g.Phase = 0;
  // The units have to be in place before this call, because set-up is what gives them their
  // points. It also leaves NothingMovedYet at -1, so closing Movement asks the question unless a
  // test clears that field.
  AdvancePhase(g, p);
  return g;
}

TEST(MovementEnd, NoMoveQuestionCancelStays) {
  Scripted p;
  Game g = MovementGame(p);
  const auto units = g.Units;
  // Answer 1 is CANCEL: the phase must stay open and the unit records must be the same as before
  // the question.
  p.dialogAnswers = {1};
  AdvancePhase(g, p);
  EXPECT_EQ(g.Phase, 2);
  EXPECT_EQ(g.Units, units);
  ASSERT_EQ(p.log.size(), 1u);
  EXPECT_EQ(p.log[0],
            "dialog:  No units have Moved. Are you sure you| really want to go to the "
            "next Phase?| => 1 CANCEL ");
}

TEST(MovementEnd, NoAttacksSkipIntoExploitation) {
  Scripted p;
  Game g = MovementGame(p);
  // Answer 2 goes on in spite of the warning. No order is declared, so the same call passes over
  // Combat and hands out the Exploitation points.
  p.dialogAnswers = {2};
  AdvancePhase(g, p);
  EXPECT_EQ(g.Phase, 4);
  EXPECT_EQ(p.messages, std::vector<std::string>{"No Attacks, Skipping |Combat Phase "});
  EXPECT_EQ(g.Units[1].MovesLeft, 1);  // German exploitation: m 0 + 1
  EXPECT_EQ(g.Units[2].MovesLeft, -1);
}

TEST(MovementEnd, DeclaredAttackRevealsTheDefenders) {
  Scripted p;
  Game g = MovementGame(p);
  // Something has moved, so the question is not asked and the log stays empty without a queued
  // answer.
  g.NothingMovedYet = 0;
  const int second = AddUnit(g, {.nationality = kAmerican, .column = 12, .row = 5});
  const int elsewhere = AddUnit(g, {.nationality = kAmerican, .column = 2, .row = 5});
  g.Units[elsewhere].AttackState = 3;
  g.Units[second].AttackState = 1;
  // The order's second field is the attacked hex as column * 100 + row: 1205 is (12, 5), where
  // unit 2 and the second American stand.
  g.AttackOrders[1] = {0, 1205, 4};
  g.SelectedUnit = 1;
  AdvancePhase(g, p);
  EXPECT_EQ(g.Phase, 3);
  EXPECT_TRUE(p.log.empty());
  // Both units in the attacked hex become engaged, state 0, from whatever they were; the one in
  // (2, 5) keeps its 3. The whole stack is changed, not just its first unit.
  EXPECT_EQ(g.Units[2].AttackState, 0);
  EXPECT_EQ(g.Units[second].AttackState, 0);
  EXPECT_EQ(g.Units[elsewhere].AttackState, 3);
  // Combat opens with neither side able to move, the attackers included.
  for (int n = 1; n <= g.UnitCount; ++n) EXPECT_EQ(g.Units[n].MovesLeft, -1);
  EXPECT_EQ(g.SelectedUnit, 0);
}

TEST(CombatEnd, UnresolvedAttacksReturnToCombat) {
  Game g = TurnsGame();
  AddUnit(g, {.column = 5, .row = 4});
  AddUnit(g, {.column = 5, .row = 6});
  AddUnit(g, {.nationality = kAmerican, .column = 5, .row = 5});
  // Both orders name hex (5, 5), from above and from below. The message counts the committed
  // units, not the attacked hexes, so it says 2.
  g.AttackOrders[1] = {0, 505, 4};
  g.AttackOrders[2] = {0, 505, 1};
  g.Phase = 3;
  Scripted p;
  AdvancePhase(g, p);
  EXPECT_EQ(g.Phase, 3);
  EXPECT_EQ(g.ActionIndex, 1);
  ASSERT_EQ(p.log.size(), 1u);
  EXPECT_EQ(p.log[0],
            "dialog:  Some Attacks are unresolved! | |2 Units are |still committed to "
            "attacks|Returning to combat phase| => 1   OK  ");
}

TEST(CombatEnd, ExploitationPoints) {
  // ALLIED phasing: a German unit's zone reaches the hexes next to it.
  Game g = TurnsGame();
  g.SideToMove = kAllied;
  g.Turn = 3;
  g.Phase = 3;
  AddUnit(g, {.nationality = kGerman, .column = 10, .row = 5});
  // movesLeft is what the unit holds when Combat closes. British infantry carry it over unchanged,
  // be it 2 or -1, while an American tank with allowance 7 goes from 1 to 4, or to 2 inside the
  // zone. A kRang unit with -1 still gets 1.
  struct Case {
    int16_t nationality, type;
    int allowance, movesLeft;
    bool inZone;
    int expected;
  } cases[] = {
      {kAmerican, kTank, 7, 1, false, 4}, {kAmerican, kTank, 7, 1, true, 2},
      {kCanadian, kTank, 2, 0, true, 1},  {kBritish, kInf, 5, -1, false, -1},
      {kBritish, kInf, 5, 2, false, 2},   {kAmerican, kMech, 5, 0, false, 2},
      {kAmerican, kMech, 4, 3, true, 2},  {kAmerican, kRang, 4, -1, false, 1},
      {kAmerican, kPara, 4, 3, false, 3},
  };
  int16_t col = 2;
  std::vector<int> units;
  for (const Case& c : cases) {
    // Units meant to be in the zone share (10, 6), right below the German in (10, 5). The others
    // stand along row 2, out of its reach, in columns of their own so that stacking plays no part.
    const int16_t column = c.inZone ? 10 : col;
    const int16_t row = c.inZone ? 6 : 2;
    const int n = AddUnit(g, {.nationality = c.nationality, .type = c.type, .column = column,
                              .row = row, .allowance = c.allowance});
    g.Units[n].MovesLeft = static_cast<int16_t>(c.movesLeft);
    units.push_back(n);
    col = static_cast<int16_t>(col + 2);
  }
  // Points given to the side not to move, so that the -1 checked at the end proves they were taken
  // away.
  g.Units[1].MovesLeft = 5;
  Scripted p;
  AdvancePhase(g, p);
  EXPECT_EQ(g.Phase, 4);
  for (size_t i = 0; i < units.size(); ++i) {
    const UnitRecord& u = g.Units[units[i]];
    EXPECT_EQ(u.MovesLeft, cases[i].expected) << "case " << i;
    // The saved moves are read back as one unsigned byte, so a unit with -1 shows 255 here; hence
    // the mask.
    EXPECT_EQ(u.SavedMoves(), cases[i].expected & 0xFF) << "case " << i;
    EXPECT_EQ(u.StartHex, u.Column * 256 + u.Row);
    EXPECT_EQ(u.UndoFlag, 'Y');
  }
  EXPECT_EQ(g.Units[1].MovesLeft, -1);
}

TEST(CombatEnd, AxisExploitationGermanAndItalian) {
  Game g = TurnsGame();
  g.Phase = 3;
  const int german = AddUnit(g, {.nationality = kGerman, .type = kInf, .column = 2, .row = 2});
  const int italian = AddUnit(g, {.nationality = kItalian, .type = kInf, .column = 4, .row = 2});
  const int rang = AddUnit(g, {.nationality = kItalian, .type = kRang, .column = 6, .row = 2});
  g.Units[german].MovesLeft = 2;
  g.Units[italian].MovesLeft = -1;
  g.Units[rang].MovesLeft = 0;
  Scripted p;
  AdvancePhase(g, p);
  // The German gains a point on top of what it held, 2 + 1 = 3, while Italian infantry stay at -1
  // and the Italian kRang unit goes from 0 to 1.
  EXPECT_EQ(g.Units[german].MovesLeft, 3);
  EXPECT_EQ(g.Units[italian].MovesLeft, -1);
  EXPECT_EQ(g.Units[rang].MovesLeft, 1);
}

// From AXIS Exploitation in `turn` to the next player turn.
struct TurnChange {
  Game g = TurnsGame();
  Scripted p;
  TurnChange(int turn, int16_t side) {
    g.Turn = static_cast<int16_t>(turn);
    g.SideToMove = side;
    // Closing phase 4 is what starts the change of player. From AXIS to ALLIED the turn number
    // goes up by one; from ALLIED to AXIS it stays.
    g.Phase = 4;
  }
};

TEST(TurnChangeTest, FirstAlliedTurnAsksHotseatOnceAndHalvesRoundedUp) {
  TurnChange t(1, kAxis);
  Game& g = t.g;
  const int german = AddUnit(g, {.nationality = kGerman, .column = 10, .row = 5});
  const int zoned = AddUnit(g, {.nationality = kAmerican, .column = 10, .row = 6, .allowance = 5});
  const int free = AddUnit(g, {.nationality = kBritish, .column = 2, .row = 2, .allowance = 5});
  const int even = AddUnit(g, {.nationality = kBritish, .column = 4, .row = 2, .allowance = 4});
  g.Units[free].Posture = 0;
  g.NavyFireUsed = -1;
  t.p.dialogAnswers = {1};  // Hotseat ON
  AdvancePhase(g, t.p);
  EXPECT_EQ(g.Turn, 2);
  EXPECT_EQ(g.SideToMove, kAllied);
  EXPECT_EQ(g.NavyFireUsed, 0);
  EXPECT_EQ(g.Hotseat, -1);
  EXPECT_EQ(t.p.hotseatSwitches, 1);  // the screen relabels the menu item
  EXPECT_EQ(g.Phase, 2);  // no reinforcements: Movement directly
  // The halved allowance comes first, 5 to 3, and then the zone takes 1. In later turns the loss
  // is 2 from the full allowance.
  EXPECT_EQ(g.Units[zoned].MovesLeft, 2);  // 3 - 1
  EXPECT_EQ(g.Units[free].MovesLeft, 3);
  EXPECT_EQ(g.Units[even].MovesLeft, 2);
  EXPECT_EQ(g.Units[free].Posture, 0);  // unchanged in the first ALLIED turn
  EXPECT_EQ(g.Units[german].MovesLeft, -1);
  const auto dialogs = Entries(t.p, "dialog:");
  ASSERT_EQ(dialogs.size(), 2u);
  EXPECT_EQ(dialogs[0],
            "dialog:  Turn on two player Hotseat mode?|    (Blank screen in between) |"
            "          (Player Turns)| => 1 Hotseat ON");
  EXPECT_EQ(dialogs[1].rfind("dialog:  Victory Point Total ", 0), 0u);
  // Hotseat screen before the score, the skip message after it.
  const auto& log = t.p.log;
  // Position of the first log entry equal to e. An entry that is absent gives the length of the
  // log.
  const auto at = [&](const std::string& e) {
    return std::find(log.begin(), log.end(), e) - log.begin();
  };
  EXPECT_LT(at(dialogs[0]), at("hotseat"));
  EXPECT_LT(at("hotseat"), at(dialogs[1]));
  EXPECT_LT(at(dialogs[1]), at("message: No reinforcements this turn"));

  // ALLIED -> AXIS and AXIS -> ALLIED again: no second question.
  for (int i = 0; i < 2; ++i) {
    // Setting the phase by hand skips the moves and fights of a player turn. The two rounds run
    // from ALLIED turn 2 to AXIS turn 2 and then to ALLIED turn 3.
    g.Phase = 4;
    AdvancePhase(g, t.p);
  }
  EXPECT_EQ(g.Turn, 3);
  EXPECT_EQ(Entries(t.p, "dialog:  Turn on two player").size(), 1u);
  EXPECT_EQ(Entries(t.p, "hotseat").size(), 3u);  // at every change of player
  EXPECT_EQ(g.Units[free].Posture, 1);  // ATTACK became DELAY
  EXPECT_EQ(g.Units[free].MovesLeft, 5);
  EXPECT_EQ(g.Units[zoned].MovesLeft, 3);  // 5 - 2
}

TEST(TurnChangeTest, HotseatCancelAndNoScreen) {
  TurnChange t(1, kAxis);
  AddUnit(t.g, {.nationality = kGerman, .column = 10, .row = 5});
  t.p.dialogAnswers = {2};
  AdvancePhase(t.g, t.p);
  EXPECT_EQ(t.g.Hotseat, 0);
  // The screen is told of the answer even when it is no, but no blank screen follows.
  EXPECT_EQ(t.p.hotseatSwitches, 1);
  EXPECT_FALSE(Logged(t.p, "hotseat"));
}

// The hotseat question is for two people at one screen: with the computer
// on a side (the screen says so) it is not asked, and hotseat stays as it
// was. Which sides make it so is the screen's (ScreenPlayer's test).
TEST(TurnChangeTest, NoHotseatQuestionWhenTheComputerPlaysASide) {
  TurnChange t(1, kAxis);
  AddUnit(t.g, {.nationality = kGerman, .column = 10, .row = 5});
  t.p.twoPeople = false;
  AdvancePhase(t.g, t.p);
  EXPECT_EQ(t.g.Turn, 2);
  EXPECT_TRUE(Entries(t.p, "dialog:  Turn on two player").empty());
  EXPECT_EQ(t.g.Hotseat, 0);
  EXPECT_EQ(t.p.hotseatSwitches, 0);
}

TEST(TurnChangeTest, AxisTurnWithReinforcementsStaysInReinforcements) {
  TurnChange t(4, kAllied);
  Game& g = t.g;
  AddUnit(g, {.nationality = kAmerican, .column = 10, .row = 5});
  const int zoned = AddUnit(g, {.nationality = kGerman, .column = 10, .row = 6, .allowance = 6});
  AddUnit(g, {.nationality = kAmerican, .column = 10, .row = 5});  // pair: zone around
  // A shared division turns the two Americans in (10, 5) into a pair with a zone all round, which
  // costs the German in (10, 6) two points: 6 - 2 = 4.
  g.Units[3].Division = {'1', 'A', ' '};
  g.Units[1].Division = {'1', 'A', ' '};
  // These become units 4 to 6. One due in turn 3 still counts in turn 4, so with the two due now
  // the message says 3.
  for (int turn : {3, 4, 4}) AddUnit(g, {.nationality = kGerman, .allowance = 4,
                                         .arrival = static_cast<int16_t>(turn)});
  AddUnit(g, {.nationality = kGerman, .allowance = 4, .arrival = 5});  // not yet
  AddUnit(g, {.nationality = kBritish, .allowance = 4, .arrival = 2});  // other side
  g.Units[zoned].Posture = 0;
  AdvancePhase(g, t.p);
  EXPECT_EQ(g.Turn, 4);
  EXPECT_EQ(g.SideToMove, kAxis);
  EXPECT_EQ(g.Phase, 1);
  EXPECT_EQ(g.ActionIndex, 1);
  EXPECT_EQ(g.SelectedUnit, 0);
  EXPECT_TRUE(Logged(t.p, "message:  3 reinforcements are available"));
  EXPECT_EQ(g.Units[zoned].MovesLeft, 4);
  EXPECT_EQ(g.Units[zoned].Posture, 1);
  EXPECT_EQ(g.Units[4].MovesLeft, 4);
  EXPECT_EQ(g.Units[1].MovesLeft, -1);
  // The close of the phase starts Movement from where the units stand.
  g.Units[4].Column = 3;
  g.Units[4].Row = 3;
  AdvancePhase(g, t.p);
  EXPECT_EQ(g.Phase, 2);
  EXPECT_EQ(g.Units[4].StartHex, 3 * 256 + 3);
  EXPECT_EQ(g.NothingMovedYet, -1);
}

// NEW GAME and QUIT stop the turn change and leave the choice for the
// program; a new game that could not start lets FinishTurnChange complete
// it.
TEST(TurnChangeTest, AnEndOfGameChoiceStopsTheTurnChange) {
  for (int answer : {2, 3}) {
    Game g = TurnsGame();
    Scripted p;
    g.Turn = 5;
    g.SideToMove = kAxis;
    g.Phase = 4;
    const int allied = AddUnit(g, {.nationality = kAmerican, .column = 10, .row = 5});
    p.dialogAnswers = {answer};  // no AXIS unit on the map
    AdvancePhase(g, p);
    // The answer is stored as it is. The turn and the side have already changed by then, but the
    // phase waits at 1, before the reinforcement message.
    EXPECT_EQ(g.EndOfGameChoice, answer);
    EXPECT_EQ(g.Turn, 6);
    EXPECT_EQ(g.SideToMove, kAllied);
    EXPECT_EQ(g.Phase, 1);
    EXPECT_FALSE(Logged(p, "message: No reinforcements this turn"));
    // The unit list could not be read again: the running game goes on.
    g.EndOfGameChoice = 0;
    FinishTurnChange(g, p);
    EXPECT_EQ(g.Phase, 2);
    EXPECT_EQ(g.Units[allied].MovesLeft, 5);
    EXPECT_TRUE(Logged(p, "message: No reinforcements this turn"));
  }
}

TEST(AttackStates, AgeingAndSpotting) {
  Game g = TurnsGame();
  g.SideToMove = kAxis;
  const int own = AddUnit(g, {.nationality = kGerman, .column = 5, .row = 5});
  // A state ages by one, 0 to 1 to 2 to 3, and stops at 3. Being next to a phasing unit holds it
  // at 2 at most, so 3 drops back to 2, but it does not keep a 0 from becoming 1. From (5, 5), an
  // odd column, the neighbours on the right are (6, 5) and (6, 6).
  struct Case {
    int16_t column, row, state, expected;
  } cases[] = {
      {5, 6, 0, 1},  // engaged, next to a phasing unit: known, not spotted
      {5, 4, 1, 2},
      {6, 5, 2, 2},  // unseen again but next to the German: spotted
      {6, 6, 3, 2},
      {12, 6, 2, 3},
      {12, 8, 3, 3},
      {0, 0, 3, 3},  // off the map
  };
  std::vector<int> units;
  for (const Case& c : cases) {
    const int n = AddUnit(g, {.nationality = kBritish, .column = c.column, .row = c.row});
    g.Units[n].AttackState = c.state;
    units.push_back(n);
  }
  g.Units[own].AttackState = 2;
  Scripted p;
  RefreshMaps(g, p, 0);
  UpdateAttackStates(g);
  for (size_t i = 0; i < units.size(); ++i)
    EXPECT_EQ(g.Units[units[i]].AttackState, cases[i].expected) << "case " << i;
  EXPECT_EQ(g.Units[own].AttackState, 2);  // own units untouched
}

}  // namespace
}  // namespace ostrel
