/*
 * Plays whole combats through ApplyAction with scripted dialog answers and queued dice, then
 * compares the messages, unit records and attack orders left behind. A test places units, gives
 * them orders, queues its answers and dice, rebuilds the stacks and resolves;
 * CombatFixture::Resolve does the last two together. Queued dice count from 0, so 3 is a roll of
 * 4. They are used up in the order the combat throws them: assault die, combat roll, loss roll,
 * naval roll, then the draws that share out losses. A value out of place therefore shifts the ones
 * after it.
 */
#include <gtest/gtest.h>

#include "combat_fixture.h"
#include "recording_player.h"
#include "base/text_util.h"
#include "rules/actions.h"
#include "rules/combat_gather.h"
#include "rules/hex_adjacency.h"
#include "rules/stacks.h"

namespace ostrel {
namespace {

using test::CombatFixture;
using test::FillCrt;
using test::MapFixture;
using test::OrderAttack;
using Lines = std::vector<std::string>;

// The start of the log entry for the dialog; the number and label of the chosen button follow it.
// Answer 1 is the probe, 2 the attack and 3 the assault, and the case tables below use these
// numbers as choice.
const char* const kQuestion =
    "dialog:  Do you wish to Assault or Probe?|   Assault: +1-2 column shifts|"
    "           +2 Attacker losses|   Probe : D2,D1,R2 become R1|"
    "            But no or little |            Attacker loss     | => ";

// Column 1 is 1-3, 2 is 1-2, and from 1-1 on a quotient q stands in column q + 2, up to 9-1 in
// column 11. A stronger attacker's quotient is cut down: 5 against 3 is 1-1. A weaker one's is
// rounded up against it: 7 / 2 = 3.5 becomes 4 and is held at 1-3. An assault can raise the odds
// shown to 11-1, but the result still comes from column k, the eleventh.
TEST(ResolveCombat, OddsColumnsAndTheirTexts) {
  struct Case {
    const char* name;
    int attack, defence, choice, assaultDie;
    const char* odds;
    char cellColumn;  // 0: no result
  };
  const Case cases[] = {
      {"A = D", 4, 4, 2, 0, "1-1", 'c'},
      {"A = 2 D", 4, 2, 2, 0, "2-1", 'd'},
      {"A div D truncates", 5, 3, 2, 0, "1-1", 'c'},
      {"20 against 2 caps at 9-1", 20, 2, 2, 0, "9-1", 'k'},
      {"2 against 7 rounds up and caps", 2, 7, 2, 0, " 1- 3", 'a'},
      {"3 against 4", 3, 4, 2, 0, " 1- 2", 'b'},
      {"assault of one shift", 4, 4, 3, 0, "2-1", 'd'},
      {"assault of two shifts from 9-1", 20, 2, 3, 1, "11-1", 'k'},
      {"nothing left to defend: the best column", 3, 0, 2, 0, "9-1", 'k'},
      {"no attacking strength: the worst column", 0, 3, 2, 0, " 1- 3", 'a'},
      {"neither side has strength", 0, 0, 2, 0, "9-1", 'k'},
  };
  for (const Case& k : cases) {
    CombatFixture t;
    // A defence of 0 adds no unit, so an empty hex is fought over and the division by its strength
    // has to be avoided.
    if (k.defence > 0) t.Defender(kGerman, kInf, k.defence);
    t.Attacker(kBritish, kInf, k.attack);
    t.p.dialogAnswers = {k.choice};
    // The assault die is thrown before the combat roll, so it is queued first: 0 gives one shift,
    // 1 gives two.
    if (k.choice == 3) t.game().dice.Queue({k.assaultDie});
    t.game().dice.Queue({3, 0});  // roll 4; loss roll 1
    t.Resolve();
    const std::string summary = t.Summary();
    EXPECT_EQ(summary.rfind(std::string("Final Combat Odds ") + k.odds + "|", 0), 0u)
        << k.name << ": " << summary;
    EXPECT_NE(summary.find(std::string("|Combat Result NE") + k.cellColumn + "4"), std::string::npos)
        << k.name << ": " << summary;
  }
}

// While the person chooses Probe, Attack or Assault the odds are shown:
// the plain attack's, the assault's one or two columns better (the armour
// and the nationality penalty counted), and the die-roll modifier. Not when
// the choice came with the action.
TEST(ResolveCombat, TheOddsAreShownWhileTheChoiceIsAsked) {
  // 12 against 4 is 3-1, and an assault adds one or two columns. With 30 against 2 the quotient 15
  // is held at 9-1 before the shifts are added.
  const struct {
    int attack, defence;
    int16_t terrain;
    const char* shown;
  } cases[] = {
      {12, 4, kClear, "Odds 3-1, Assault 4-1 to 5-1"},
      {4, 8, kHill, "Odds 1-2, Assault 1-1 to 2-1, DR +1"},
      {30, 2, kClear, "Odds 9-1, Assault 10-1 to 11-1"},  // as the summary words it
  };
  for (const auto& c : cases) {
    CombatFixture t;
    t.game().TerrainMap(CombatFixture::kC, CombatFixture::kR) = c.terrain;
    t.Defender(kGerman, kInf, c.defence);
    t.Attacker(kBritish, kInf, c.attack);
    t.p.dialogAnswers = {2};
    t.Resolve();
    ASSERT_EQ(t.p.oddsShown.size(), 1u) << c.shown;
    EXPECT_EQ(t.p.oddsShown[0].first, c.shown);
    ASSERT_FALSE(t.p.log.empty());
    // The second member is an index into the log, and the entry at that place has to be the
    // question.
    EXPECT_EQ(t.p.log[t.p.oddsShown[0].second].rfind(kQuestion, 0), 0u);  // just before it
  }
  // No dialog answer is scripted here, because an action that carries kAttack must not ask.
  CombatFixture given;
  given.Defender(kGerman, kInf, 4);
  given.Attacker(kBritish, kInf, 12);
  RebuildStacks(given.game());
  const ActionOutcome o = ApplyAction(given.game(), given.p,
                                      ResolveCombat{CombatFixture::kC, CombatFixture::kR, kAttack, {}});
  EXPECT_TRUE(o.done);
  EXPECT_TRUE(given.p.oddsShown.empty());
  ASSERT_TRUE(o.combat.has_value());  // what it came to, for the log of the other side
  EXPECT_EQ(o.combat->oddsColumn, 5);  // 3-1
}

// Strength 2 against 7 is first held at 1-3, column 1. The defender's armour and the mixed
// nationalities take one column each, which leads to -1, shown as 1-5. The table has no cell
// there, so the result is blank and the attacker's loss is 0.
TEST(ResolveCombat, ArmourAndTheNationalityPenaltyBelowTheTable) {
  CombatFixture t;
  t.Defender(kGerman, kTank, 7);
  t.Attacker(kAmerican, kInf, 1, 1);
  t.Attacker(kBritish, kInf, 1, 2);
  t.p.dialogAnswers = {2};
  t.game().dice.Queue({3});
  t.Resolve();
  EXPECT_EQ(t.p.Shown(),
            (Lines{std::string(kQuestion) + "2  ATTACK ",
                   "message: One column penalty for including |American and British Units in Attack",
                   "message: Final Combat Odds  1- 5|Armor Bonus:-1|Terrain DR Mod: 0|Dieroll + Mod : 4"
                   "|Combat Result |Attacker Loss: 0",
                   "note: The attackers win no exploitation points"}));
  EXPECT_TRUE(t.game().dice.QueueEmpty());  // D > A: no loss roll
}

TEST(ResolveCombat, ArmourCountsOnlyInOpenTerrainAndMechHalvesToEven) {
  struct Case {
    const char* name;
    int16_t attackType;
    int attackStrength;
    int16_t terrain;
    int defenceArmour;
    const char* armour;  // expected line, or "" for none
  };
  const Case cases[] = {
      {"MECH 3 counts 2 (1.5 up)", kMech, 3, kClear, 2, ""},
      {"MECH 3 beats armour 1", kMech, 3, kClear, 1, "|Armor Bonus: 1"},
      {"MECH 5 counts 2 (2.5 down)", kMech, 5, kClear, 2, ""},
      {"MECH 5 loses to armour 3", kMech, 5, kBeach, 3, "|Armor Bonus:-1"},
      {"tank on an airport", kTank, 4, kAirport, 3, "|Armor Bonus: 1"},
      {"tank against a hill", kTank, 4, kHill, 0, ""},
      {"tank against a town", kTank, 4, kTown, 0, ""},
  };
  for (const Case& k : cases) {
    CombatFixture t;
    t.f.Terrain(CombatFixture::kC, CombatFixture::kR, k.terrain);
    t.Defender(kGerman, kTank, k.defenceArmour);
    // Infantry adds strength but no armour, and keeps the hex defended in the rows where the tank
    // has 0.
    t.Defender(kGerman, kInf, 5);
    t.Attacker(kBritish, k.attackType, k.attackStrength);
    t.p.dialogAnswers = {2};
    t.Resolve();
    const std::string s = t.Summary();
    const bool hasLine = s.find("|Armor Bonus:") != std::string::npos;
    if (*k.armour) {
      EXPECT_NE(s.find(k.armour), std::string::npos) << k.name << ": " << s;
    } else {
      EXPECT_FALSE(hasLine) << k.name << ": " << s;
    }
  }
}

// Each attacker has 1 point and the defender 2, so the odds reveal the bonus: three of a division
// make 3 + 6 = 9, which is 4-1. A fourth unit adds its own point but no further bonus, 10 against
// 2. Bonuses of two divisions add up, 4 + 2 + 2 = 8, and are announced in the order the divisions
// first appear.
TEST(ResolveCombat, DivisionalBonuses) {
  struct Case {
    const char* name;
    int16_t side;
    std::vector<std::string> divisions;
    const char* odds;
    Lines messages;
  };
  const Case cases[] = {
      {"three of one division", kAllied, {"1 ", "1 ", "1 "}, "4-1",
       {"1 Division gets Divisional |Bonus of +6 CPs"}},
      {"two of one division", kAllied, {"1 ", "1 "}, "2-1",
       {"1 Division gets Partial |Divisional Bonus of +2 CPs"}},
      {"four of one division", kAllied, {" 45", " 45", " 45", " 45"}, "5-1",
       {" 45 Division gets Divisional |Bonus of +6 CPs"}},
      {"blank divisions", kAllied, {"", "", ""}, "1-1", {}},
      {"two divisions in list order", kAllied, {"2 ", "1 ", "2 ", "1 "}, "4-1",
       {"2 Division gets Partial |Divisional Bonus of +2 CPs",
        "1 Division gets Partial |Divisional Bonus of +2 CPs"}},
      {"AXIS attacks get none", kAxis, {"1 ", "1 ", "1 "}, "1-1", {}},
  };
  for (const Case& k : cases) {
    CombatFixture t;
    t.game().SideToMove = k.side;
    t.Defender(k.side == kAllied ? kGerman : kBritish, kInf, 2);
    int from = 1;
    for (const auto& d : k.divisions)
      t.Attacker(k.side == kAllied ? kBritish : kGerman, kInf, 1, from++, d);
    t.p.dialogAnswers = {2};
    t.Resolve();
    Lines bonus;
    for (const auto& m : t.p.messages)
      if (m.find("Division gets") != std::string::npos) bonus.push_back(m);
    EXPECT_EQ(bonus, k.messages) << k.name;
    EXPECT_EQ(t.Summary().rfind(std::string("Final Combat Odds ") + k.odds + "|", 0), 0u)
        << k.name << ": " << t.Summary();
  }
}

// A cell holds up to two codes, worked through from left to right. A probe steps a code down
// first, then the posture acts on what is left: D2 becomes D1, then R1, and an unprepared defender
// turns that into R2. Postures are 0 unprepared, 1 delay, 2 defend and 3 stand fast. Losses add
// up, so R1R1 against stand fast is D1 twice and costs 2.
TEST(ResolveCombat, ProbeChainsAndPostures) {
  struct Case {
    const char* name;
    const char* cell;
    int choice, posture;
    Lines conversions;
    int retreat;     // hexes the defender ends away from (4, 3)
    int defenceLoss;
  };
  const Case cases[] = {
      {"probe on D2 ends as R1", "D2  ", 1, 2,
       {"Probe reduces D2 to D1", "Probe reduces D1 to R1"}, 1, 0},
      {"probe on an unprepared D2 ends as R2", "D2  ", 1, 0,
       {"Probe reduces D2 to D1", "Probe reduces D1 to R1", "3/ is unprepared|R1 -> R2"}, 2, 0},
      {"probe on R2", "R2  ", 1, 2, {"Probe reduces R2 to R1"}, 1, 0},
      {"unprepared D1", "D1  ", 2, 0, {"3/ is unprepared|D1 -> D2"}, 0, 2},
      {"delay withdraws D2", "D2  ", 2, 1, {"3/ withdraws D2->R2"}, 2, 0},
      {"delay withdraws D1", "D1  ", 2, 1, {"3/ withdraws D1->R1"}, 1, 0},
      {"stand fast R2", "R2  ", 2, 3, {"3/ stand fasts R2->D2"}, 0, 2},
      {"stand fast R1 then the second code", "R1R1", 2, 3,
       {"3/ stand fasts R1->D1", "3/ stand fasts R1->D1"}, 0, 2},
      {"defend changes nothing", "D1R1", 2, 2, {}, 1, 1},
      // A retreat code sets the length: the later R1 wins over the R2.
      {"delay withdraws D2, then R1", "D2R1", 2, 1, {"3/ withdraws D2->R2"}, 1, 0},
      {"R2 then R1", "R2R1", 2, 2, {}, 1, 0},
      {"R1 then R2", "R1R2", 2, 2, {}, 2, 0},
  };
  for (const Case& k : cases) {
    CombatFixture t;
    t.AllCells(k.cell);
    // The attackers are added first and become units 1 and 2, so the defender is unit 3, the 3/ of
    // the expected messages.
    t.Attacker(kBritish, kInf, 4, 1);
    t.Attacker(kBritish, kInf, 4, 2);
    const int d = t.Defender(kGerman, kInf, 4, k.posture);
    t.p.dialogAnswers = {k.choice};
    t.game().dice.Queue({3, 0, 0, 0});  // roll, loss roll, loss draws
    t.Resolve();
    Lines conversions;
    // Conversions are announced after the summary. Loss lines, which start with Unit, come there
    // too and are left out.
    bool afterSummary = false;
    for (const auto& m : t.p.messages) {
      if (m.rfind("Final Combat Odds", 0) == 0) afterSummary = true;
      else if (afterSummary && m.rfind("Unit ", 0) != 0) conversions.push_back(m);
    }
    EXPECT_EQ(conversions, k.conversions) << k.name;
    const UnitRecord& u = t.game().Units[d];
    EXPECT_EQ(u.Strength, 4 - k.defenceLoss) << k.name;
    int nc = u.Column, nr = u.Row;
    // This tells only whether the defender left its hex. The length of the retreat is checked by
    // the count of redraws.
    const int away = (nc == CombatFixture::kC && nr == CombatFixture::kR) ? 0 : 1;
    EXPECT_EQ(away, k.retreat > 0 ? 1 : 0) << k.name;
    EXPECT_EQ(t.p.redraws, k.retreat + 1) << k.name;  // one per retreat step and the end
  }
}

// The digit from the table is changed by the attack form or the defender's posture: a probe takes
// 2 off but stops at 0, an assault adds 2 even to 0, and a delaying defender halves it with
// fractions rounded up, so 3 becomes 2 and 1 stays 1.
TEST(ResolveCombat, AttackerLossTable) {
  struct Case {
    const char* name;
    int choice, posture, digit;
    int expectedLoss;
  };
  const Case cases[] = {
      {"attack takes the digit", 2, 2, 3, 3},
      {"probe takes 2 off", 1, 2, 3, 1},
      {"probe never below 0", 1, 2, 1, 0},
      {"assault adds 2", 3, 2, 1, 3},
      {"assault adds 2 to nothing", 3, 2, 0, 2},
      {"delay halves 3 to 2", 2, 1, 3, 2},
      {"delay keeps 1", 2, 1, 1, 1},
  };
  for (const Case& k : cases) {
    CombatFixture t;
    // All eight positions get the same digit, so the loss roll cannot affect the result.
    t.LossRow(2, std::string(8, static_cast<char>('0' + k.digit)));  // D = 4
    t.Defender(kGerman, kInf, 4, k.posture);
    t.Attacker(kBritish, kInf, 8);
    t.p.dialogAnswers = {k.choice};
    if (k.choice == 3) t.game().dice.Queue({0});
    t.game().dice.Queue({0, 2, 0, 0, 0, 0, 0});
    t.Resolve();
    const std::string s = t.Summary();
    EXPECT_NE(s.find("|Attacker Loss:" + NumText(k.expectedLoss)), std::string::npos)
        << k.name << ": " << s;
  }
}

TEST(ResolveCombat, TheLossRollReadsThePositionOfTheModifiedRoll) {
  CombatFixture t;
  // The digits equal their positions, so the loss in the summary names the position read: 5 + 2 =
  // 7. The highest sum, 6 + 2 = 8, is the last of the eight digits.
  t.LossRow(1, "12345678");  // D = 3: row 1
  t.f.Terrain(CombatFixture::kC, CombatFixture::kR, kMountain);
  t.Defender(kGerman, kInf, 3);
  t.Attacker(kBritish, kInf, 6);
  t.p.dialogAnswers = {2};
  t.game().dice.Queue({5, 4, 0, 0, 0, 0, 0});  // roll 6 + 2, loss roll 5 + 2
  t.Resolve();
  EXPECT_EQ(t.Summary(), "Final Combat Odds 2-1|Terrain DR Mod: 2|Dieroll + Mod : 8"
                         "|Combat Result NEd8|Attacker Loss: 7");
}

// The support lifts the defence from 1 to 5, so 9 against 5 is 1-1. Defence 5 reads row 2, whose
// single nonzero digit is the third. The loss roll of 1 finds 0 there and the naval roll of 3
// finds 2, which makes up the whole loss.
TEST(ResolveCombat, NavalSupportForAnAmericanDefender) {
  MapFixture f(12, 14);
  f.game.Phase = 3;
  f.game.SideToMove = kAxis;
  FillCrt(f.game, "NE  ");
  f.game.AttackerLossTable = {"00000000", "00000000", "00200000", "00000000", "00000000"};
  const int d = f.AddUnit(kAmerican, kInf, 9, 10, 1);  // next to (9, 11)
  const int a = f.AddUnit(kGerman, kInf, 9, 9, 9);
  OrderAttack(f.game, a, 9, 10);
  test::RecordingPlayer p;
  p.dialogAnswers = {2};
  f.game.dice.Queue({0, 0, 2, 0});  // roll 1, loss roll 1, naval roll 3, loss draw
  RebuildStacks(f.game);
  ApplyAction(f.game, p, ResolveCombat{9, 10, {}, {}});
  EXPECT_EQ(p.Shown(),
            (Lines{"message: American Unit receives |Naval support (+4 Cps)",
                   std::string(kQuestion) + "2  ATTACK ",
                   "message: Naval Fire causes 2CP's extra causalities",
                   "message: Final Combat Odds 1-1|Terrain DR Mod: 0|Dieroll + Mod : 1"
                   "|Combat Result NE  |Attacker Loss: 2",
                   "message: Unit 2/ 2 CP Lost|",
                   "note: Attacker 2/ loses 2 CP",
                   "note: The attackers win no exploitation points"}));
  EXPECT_EQ(p.seconds, (std::vector<int>{3, 3, 9, 3}));
  EXPECT_EQ(f.game.Units[a].Strength, 7);
  // The 4 points of support counted for the odds and were not written into the unit.
  EXPECT_EQ(f.game.Units[d].Strength, 1);
}

// Every kind of message of one combat on the offensive-fire side, in the
// order they come, and the dice in theirs.
TEST(ResolveCombat, MessagesOfOneCombatInTheirOrder) {
  MapFixture f(16, 14);
  f.game.GridParams = {0, 100, 1, 0, 0, 100};  // hex (c, r) is labelled (c + 1) x 100 + r
  f.game.Phase = 3;
  f.game.SideToMove = kAllied;
  FillCrt(f.game, "D2R1");
  // The two defenders add up to 3, which reads row 1, so whatever the loss roll, the attackers
  // lose 1.
  f.game.AttackerLossTable = {"00000000", "11111111", "00000000", "00000000", "00000000"};
  const int d = f.AddUnit(kGerman, kInf, 11, 12, 2);  // next to (11, 11)
  f.game.Units[d].Posture = 1;                         // DELAY
  const int cd = f.AddUnit(kGerman, kCost, 11, 12, 1);
  std::vector<int> attackers;
  // HexStep takes a direction as a single bit: 2, 4 and 8 here and 16 below are directions 2 to 5,
  // four different neighbours of the defenders.
  for (int dir : {2, 4, 8}) {
    int c = 0, r = 0;
    HexStep(dir, 11, 12, c, r);
    attackers.push_back(f.AddUnit(kBritish, kInf, c, r, 1, 0, "51"));
  }
  int tc = 0, tr = 0;
  HexStep(16, 11, 12, tc, tr);
  attackers.push_back(f.AddUnit(kAmerican, kTank, tc, tr, 2));
  for (int a : attackers) OrderAttack(f.game, a, 11, 12);
  test::RecordingPlayer p;
  // The first answer uses the naval fire, the second chooses the attack.
  p.dialogAnswers = {1, 2};
  // Combat roll 1, loss roll 1, the defenders' draw, the attackers' draw.
  f.game.dice.Queue({0, 0, 0, 0});
  RebuildStacks(f.game);
  ApplyAction(f.game, p, ResolveCombat{11, 12, {}, {}});
  // A = 5 + 6 fire + 6 bonus against 3: 5-1, armour +1, penalty -1.
  EXPECT_EQ(p.log, (Lines{
      "dialog:  US Navy Offensive fire can | only be used once per turn.|"
      " To you wish to use it now? | => 1   FIRE!  ",
      "message: 51 Division gets Divisional |Bonus of +6 CPs",
      std::string(kQuestion) + "2  ATTACK ",
      "message: One column penalty for including |American and British Units in Attack",
      "message: Final Combat Odds 5-1|Armor Bonus: 1|Terrain DR Mod: 0|Dieroll + Mod : 1"
      "|Combat Result D2R1|Attacker Loss: 1",
      "message: 1/ withdraws D2->R2",
      "message: Retreating unit suffer losses due |to enemy armor in open terrain",
      "message: Unit 1/ 1 CP Lost|",
      "message: Unit 3/51  1 CP Lost|",  // "51 " keeps its trailing blank
      "redraw",
      "message: Coastal Defense units may |not retreat Unit eliminated",
      // The game log's notes of what no box said.
      "note: Defender 1/ loses 1 CP",
      "note: Defender 1/ retreats from 1212 to 1211",
      "note: Defender 2/ loses 1 CP: eliminated",
      "note: Attacker 3/51 loses 1 CP: eliminated",
      "note: The attackers win 1 exploitation point",
      "redraw"}));
  EXPECT_EQ(p.seconds, (std::vector<int>{3, 3, 9, 3, 3, 3, 3, 3}));
  EXPECT_TRUE(f.game.dice.QueueEmpty());
  EXPECT_EQ(f.game.NavyFireUsed, -1);
  // The point was lost to armour during the retreat. The delay had turned D2 into R2, and the R1
  // after it cut the retreat to one step.
  EXPECT_EQ(f.game.Units[d].Strength, 1);
  EXPECT_TRUE(HexesAdjacent(f.game.Units[d].Column, f.game.Units[d].Row, 11, 12));
  EXPECT_FALSE(f.game.Units[cd].OnMap());
  EXPECT_FALSE(f.game.Units[attackers[0]].OnMap());
  // The outcome is written to the eliminated attacker too, although it is off the map.
  for (int a : attackers) EXPECT_EQ(f.game.Units[a].MovesLeft, 1);
}

// A coastal defence unit cannot retreat and is taken off, while the infantry goes two hexes. As
// one defender survives, the attacker gets 1 exploitation point and not 2.
TEST(ResolveCombat, RetreatStepsRedrawAndTheAttackersExploitationBase) {
  CombatFixture t;
  t.AllCells("R2  ");
  const int d = t.Defender(kGerman, kInf, 3);
  const int cd = t.Defender(kGerman, kCost, 2);
  const int a = t.Attacker(kBritish, kInf, 8, 1);
  t.game().Units[a].Posture = 2;
  t.p.dialogAnswers = {2};
  t.game().dice.Queue({0, 0});
  t.Resolve();
  EXPECT_EQ(t.p.messages.back(), "Coastal Defense units may |not retreat Unit eliminated");
  EXPECT_FALSE(t.game().Units[cd].OnMap());
  EXPECT_TRUE(t.game().Units[d].OnMap());
  EXPECT_FALSE(t.game().Units[d].Column == CombatFixture::kC && t.game().Units[d].Row == CombatFixture::kR);
  EXPECT_EQ(t.p.redraws, 3);  // two retreat steps and the end
  EXPECT_EQ(t.game().Units[a].MovesLeft, 1);
  EXPECT_EQ(t.game().Units[a].Posture, 0);
  // Combat clears the attack state of both sides and the attacker's order. The cleared order is
  // what leaves the second resolve without attackers.
  EXPECT_EQ(t.game().Units[a].AttackState, 0);
  EXPECT_EQ(t.game().Units[d].AttackState, 0);
  EXPECT_EQ(t.game().AttackOrders[a][1], 0);
  EXPECT_EQ(t.game().AttackOrders[a][2], 0);
  // A second click finds no attackers and does nothing.
  const auto logged = t.p.log.size();
  t.Resolve();
  EXPECT_EQ(t.p.log.size(), logged);
}

// Points won depend on what is left of both sides: 2 when the defenders are destroyed, 0 when they
// hold or the attackers are wiped out. MovesLeft carries the number.
TEST(ResolveCombat, OutcomesAndEliminatedAttackers) {
  struct Case {
    const char* name;
    const char* cell;
    int outcome;
  };
  const Case cases[] = {{"defenders destroyed", "D4  ", 2}, {"defenders held", "NE  ", 0},
                        {"attacker eliminated", "AE  ", 0}};
  for (const Case& k : cases) {
    CombatFixture t;
    t.AllCells(k.cell);
    t.Defender(kGerman, kInf, 2);
    const int a = t.Attacker(kBritish, kInf, 3, 1);  // AE costs 4: more than it has
    t.p.dialogAnswers = {2};
    t.game().dice.Queue({0, 0, 0, 0, 0, 0});
    t.Resolve();
    const UnitRecord& u = t.game().Units[a];
    EXPECT_EQ(u.MovesLeft, k.outcome) << k.name;
    if (std::string(k.cell) == "AE  ") {
      EXPECT_FALSE(u.OnMap()) << k.name;
      EXPECT_EQ(t.p.messages.back(), "Allied Force Wiped Out!") << k.name;
    }
  }
}

// Retreating before armour in open terrain costs a point although R1 itself takes none: 3 becomes
// 2. The third die is the draw for that loss.
TEST(ResolveCombat, ArmourInOpenTerrainCostsTheRetreatingDefender) {
  CombatFixture t;
  t.AllCells("R1  ");
  const int d = t.Defender(kGerman, kInf, 3);
  t.Attacker(kBritish, kTank, 4);
  t.p.dialogAnswers = {2};
  t.game().dice.Queue({0, 0, 0});
  t.Resolve();
  EXPECT_NE(std::find(t.p.messages.begin(), t.p.messages.end(),
                      "Retreating unit suffer losses due |to enemy armor in open terrain"),
            t.p.messages.end());
  EXPECT_EQ(t.game().Units[d].Strength, 2);
}

// The other unit's order is for (1, 2), stored as 1 * 100 + 2 = 102, so a resolve at the fixture's
// hex finds no attacker and leaves states and orders alone. Resolve(0) only rebuilds the stacks,
// and Resolve(2) asks for the estimate.
TEST(ResolveCombat, UntargetedHexRightClickAndNoButton) {
  CombatFixture t;
  const int d = t.Defender(kGerman, kInf, 3);
  const int other = t.f.AddUnit(kBritish, kInf, 1, 1, 3);
  t.Order(other, 1, 2);  // an attack on another hex
  t.Resolve(1);
  t.Resolve(0);
  EXPECT_TRUE(t.p.log.empty());
  EXPECT_EQ(t.game().Units[d].AttackState, 3);
  EXPECT_EQ(t.game().AttackOrders[other][1], 102);
  t.Resolve(2);
  EXPECT_EQ(t.p.messages, (Lines{"Estimated Enemy Strength: 2"}));
}

// An order alone does not make an attacker: the unit must be on the map. The second half turns
// this round, with a unit on the map and an order for row 50 of a map of 9 by 7; that order stays
// at 150.
TEST(ResolveCombat, OnlyUnitsOnTheMapAttackAndOnlyHexesOnTheMapAreFought) {
  CombatFixture t;
  const int d = t.Defender(kGerman, kInf, 3);
  const int gone = t.f.AddUnit(kBritish, kInf, 0, 0, 9);  // off the map, stale order
  t.Order(gone, CombatFixture::kC, CombatFixture::kR);
  t.Resolve();
  EXPECT_TRUE(t.p.log.empty());
  EXPECT_EQ(t.game().Units[d].AttackState, 3);
  const int a = t.f.AddUnit(kBritish, kInf, 1, 1, 3);
  t.game().AttackOrders[a][1] = 1 * 100 + 50;  // a hex code off this map
  ApplyAction(t.game(), t.p, ResolveCombat{1, 50, {}, {}});
  EXPECT_TRUE(t.p.log.empty());
  EXPECT_EQ(t.game().AttackOrders[a][1], 150);
}

TEST(ResolveCombat, EveryAttackerAndDefenderTakesPart) {
  // 20 attackers and 7 defenders: none is dropped.
  MapFixture f(30, 30);
  f.game.Phase = 3;
  f.game.SideToMove = kAxis;
  FillCrt(f.game, "D4  ");
  f.game.AttackerLossTable.fill("00000000");
  std::vector<int> defenders;
  for (int i = 0; i < 7; ++i) defenders.push_back(f.AddUnit(kBritish, kInf, 15, 15, 1));
  std::vector<int> attackers;
  for (int i = 0; i < 20; ++i) {
    const int a = f.AddUnit(kGerman, kInf, 2 + i, 2, 1);
    // Row 2 is far from (15, 15), where OrderAttack would store direction 0. The orders are
    // therefore written directly, and the target code brings the units in from a distance.
    f.game.AttackOrders[a][1] = 15 * 100 + 15;
    f.game.AttackOrders[a][2] = 1;
    attackers.push_back(a);
  }
  test::ScriptedPlayer p;
  p.dialogAnswers = {2};
  f.game.dice.Queue({0, 0});
  // Values for the draws that spread the D4 losses. Each defender has 1 point, so four lost points
  // leave four defenders at 0.
  for (int i = 0; i < 7; ++i) f.game.dice.Queue({i});
  RebuildStacks(f.game);
  ApplyAction(f.game, p, ResolveCombat{15, 15, {}, {}});
  // 20 against 7: 2-1; four defenders lose their point.
  EXPECT_EQ(p.messages.front().rfind("Final Combat Odds 2-1", 0), 0u);
  int lost = 0;
  for (int d : defenders) lost += f.game.Units[d].Strength == 0 ? 1 : 0;
  EXPECT_EQ(lost, 4);
  for (int a : attackers) EXPECT_EQ(f.game.AttackOrders[a][1], 0);
}

}  // namespace
}  // namespace ostrel
