// The first turns of the bundled scenario played through the screen as a
// player would: clicks on counters, stack choosers and pop-ups, menus,
// keys and dialog answers, each planned from the live game state; every
// phase and command of a player turn, up to turn 5.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "e2e/full_game.h"
#include "base/text_util.h"
#include "rules/hex_adjacency.h"
#include "rules/victory.h"

namespace ostrel {
namespace {

using test::Robot;
using namespace test::play;

// Turn 1, AXIS: a posture, moves of an infantry (with an undo), a tank, a
// mechanised unit and a coastal unit, an evacuation, attacks of the three
// kinds (one against Americans with naval support), exploitation.
void AxisOpening(Robot& robot) {
  robot.Then(Start());
  SetPosture(robot, k95, 2);
  Move(robot, k96, [](Game& g) { return AnyReach(g, k96); });
  robot.Then("dump t1_moved96.json\n");
  robot.Then(Keys({"Z", "Enter"}));
  robot.Then("dump t1_undone96.json\n" + Keys({"Z"}));  // back on its start hex: refused
  Move(robot, k96, [](Game& g) { return AnyReach(g, k96); });
  Move(robot, kT2, [](Game& g) { return AnyReach(g, kT2); });
  Move(robot, k104, [](Game& g) { return AnyReach(g, k104); });
  Move(robot, k5C, [](Game& g) { return AnyReach(g, k5C); });
  Move(robot, k97, [](Game&) { return Hex{9, 2}; });  // the Evacuate hex by VALDORA
  Attack(robot, kT1, {13, 10});
  Attack(robot, kM1, {13, 10});
  Attack(robot, kM2, {13, 10});
  Attack(robot, k33, {12, 10});
  Attack(robot, kMGA, {12, 10});
  Attack(robot, k31, {10, 11});
  robot.Then("dump t1_declared.json\nshot t1_declared.bmp\n");
  robot.Then(Keys({"F2"}));
  robot.Then("dump t1_combat.json\n");
  Resolve(robot, {13, 10}, {"Space", "Space", "Enter"});  // Assault
  Resolve(robot, {12, 10}, {"Space", "Enter"});           // Attack
  Resolve(robot, {10, 11}, {"Enter"});                    // Probe
  robot.Then("dump t1_fought.json\nshot t1_fought.bmp\n");
  robot.Then(Keys({"F2"}));
  robot.Then("dump t1_exploit.json\n");
  // The tank exploits next to the American beach, by a naval fire hex.
  Move(robot, kT1, [](Game& g) {
    return g.ReachMap(14, 11) >= 0 ? Hex{14, 11} : AnyReach(g, kT1);
  });
  robot.Then("dump t1_exploited.json\n");
}

void CheckAxisOpening(const Robot& robot, const std::vector<std::string>& log) {
  EXPECT_TRUE(InOrder(
      log, {"dialog:       Invasion of Ostrel 1943", "dialog:   Select how many seconds to leave",
            "posture menu: 2", "dialog:   Undo last move  | Unit: 96 /48 | => 1  UNDO ",
            "message: Can not undo", "message: Evacuating Unit",
            "dialog:  Do you wish to Assault or Probe?", "message: Final Combat Odds",
            "dialog:  Do you wish to Assault or Probe?", "message: Final Combat Odds",
            "message: American Unit receives |Naval support (+4 Cps)",
            "dialog:  Do you wish to Assault or Probe?", "message: Final Combat Odds"}));
  const auto answers = Lines(log, "dialog:  Do you wish to Assault or Probe?");
  ASSERT_GE(answers.size(), 3u);
  EXPECT_TRUE(answers[0].ends_with("=> 3  ASSULT "));
  EXPECT_TRUE(answers[1].ends_with("=> 2  ATTACK "));
  EXPECT_TRUE(answers[2].ends_with("=> 1  PROBE  "));

  const auto moved = Dump(robot, "t1_moved96.json")["Units"][k96 - 1];
  const auto undone = Dump(robot, "t1_undone96.json")["Units"][k96 - 1];
  EXPECT_NE(moved["Column"].get<int>() * 100 + moved["Row"].get<int>(), 1406);
  EXPECT_LT(moved["MovesLeft"], 4);
  EXPECT_EQ(undone["Column"], 14);
  EXPECT_EQ(undone["Row"], 6);
  EXPECT_EQ(undone["MovesLeft"], 4);  // column 14: the whole allowance

  const auto declared = Dump(robot, "t1_declared.json");
  EXPECT_EQ(DumpUnit(declared, k95)["Posture"], 2);
  EXPECT_EQ(DumpUnit(declared, k97)["Column"], 0);
  EXPECT_EQ(DumpUnit(declared, k97)["ArrivalTurn"], 99);
  EXPECT_LT(DumpUnit(declared, kT2)["MovesLeft"], 6);  // column 11: moved, from 6
  EXPECT_LT(DumpUnit(declared, k104)["MovesLeft"], 6);
  EXPECT_EQ(DumpUnit(declared, k5C)["MovesLeft"], 0);  // column 8: half of 2, all spent
  for (int n : {kT1, kM1, kM2}) EXPECT_EQ(DumpUnit(declared, n)["AttackTarget"], 1310) << n;
  for (int n : {k33, kMGA}) EXPECT_EQ(DumpUnit(declared, n)["AttackTarget"], 1210) << n;
  EXPECT_EQ(DumpUnit(declared, k31)["AttackTarget"], 1011);
  EXPECT_EQ(declared["NothingMovedYet"], 0);

  const auto combat = Dump(robot, "t1_combat.json");
  EXPECT_EQ(combat["Phase"], 3);
  for (int n : {k504, k505, k16, kR1}) EXPECT_EQ(DumpUnit(combat, n)["AttackState"], 0) << n;

  const auto fought = Dump(robot, "t1_fought.json");
  for (int n : {kT1, kM1, kM2, k33, kMGA, k31}) {
    EXPECT_EQ(DumpUnit(fought, n)["AttackTarget"], 0) << n;
    if (DumpUnit(fought, n)["Strength"] > 0) {
      EXPECT_EQ(DumpUnit(fought, n)["Posture"], 0) << n;
    }
  }

  // Exploitation: a tank gets half its allowance on top of what combat gave
  // it, 2 less (not below 1) in an enemy zone of control.
  const auto exploit = Dump(robot, "t1_exploit.json");
  EXPECT_EQ(exploit["Phase"], 4);
  const int base = std::max(0, DumpUnit(fought, kT1)["MovesLeft"].get<int>());
  const bool inZoc = exploit["ZocMap"][13][9] != 0;
  EXPECT_EQ(DumpUnit(exploit, kT1)["MovesLeft"], inZoc ? std::max(3 + base - 2, 1) : 3 + base);
  const auto exploited = Dump(robot, "t1_exploited.json");
  EXPECT_NE(
      DumpUnit(exploited, kT1)["Column"].get<int>() * 100 + DumpUnit(exploited, kT1)["Row"].get<int>(),
      1309);
}

// Turn 2, ALLIED: landings (refused on a clear hex and on a full beach),
// moves of a tank (undone: back to the points before the landing), a
// ranger, paratroops, a mechanised unit and infantry, an evacuation by
// sea, and an attack with US navy offensive fire on the German tank.
void AlliedTurnTwo(Robot& robot) {
  Land(robot, k41, [](Game&, const ScreenState&) { return Hex{12, 10}; });  // clear: refused
  Land(robot, k66, [](Game&, const ScreenState&) { return Hex{12, 11}; });  // beach
  Land(robot, k41, [](Game&, const ScreenState&) { return Hex{11, 11}; });  // beach, a third unit
  Land(robot, k67, [](Game&, const ScreenState&) { return Hex{11, 11}; });  // a fourth: refused
  Land(robot, k67, [](Game&, const ScreenState&) { return Hex{10, 11}; });  // town
  robot.Then("dump t2_landed.json\n");
  robot.Then(Keys({"F2"}));
  Move(robot, k66, [](Game& g) { return AnyReach(g, k66); });
  robot.Then("dump t2_moved66.json\n");
  robot.Then(Keys({"Z", "Enter"}));
  robot.Then("dump t2_undone66.json\n");
  Move(robot, k66, [](Game& g) { return AnyReach(g, k66); });
  Move(robot, kR1, [](Game& g) { return AnyReach(g, kR1); });
  Move(robot, k504, [](Game& g) { return AnyReach(g, k504); });
  Move(robot, k41, [](Game& g) { return AnyReach(g, k41); });
  Move(robot, k18, [](Game& g) { return AnyReach(g, k18); });
  Move(robot, k16, [](Game&) { return Hex{10, 12}; });  // the sea beside CASTRA
  Pick(robot, k18);
  AtHex(
      robot,
      [](Game&) {
        return Hex{11, 12};
      },  // moved: may not sail
      [](Game& g, const ScreenState& v, Hex h) { return Click(g, v, h.first, h.second); });
  robot.Then("dump t2_moved.json\n");
  for (int n : {k179, k180, kR3}) Attack(robot, n, {14, 11});
  // The estimate of the attacked hex while the right button is held.
  AtHex(
      robot,
      [](Game&) {
        return Hex{14, 11};
      },
      [](Game& g, const ScreenState& v, Hex h) {
        const ScreenPoint p = Centre(g, v, h.first, h.second);
        return "move " + std::to_string(p.x) + ' ' + std::to_string(p.y) +
               "\ndown right\nwait 0.3\nup\n" + kBeat;
      });
  robot.Then("dump t2_declared.json\n");
  // Into Combat; "NEXT" at once is refused while attacks are unresolved.
  robot.Then(Keys({"F2", "F2", "Enter"}) + "dump t2_combat.json\n");
  Resolve(robot, {14, 11}, {"Enter", "Space", "Enter"});
  robot.Then("dump t2_fought.json\nshot t2_fought.bmp\n");
  robot.Then(Keys({"F2"}));
  robot.Then("dump t2_exploit.json\n");
}

void CheckAlliedTurnTwo(const Robot& robot, const std::vector<std::string>& log) {
  const auto allied = Dump(robot, "t2_allied.json");
  EXPECT_EQ(allied["Turn"], 2);
  EXPECT_EQ(allied["SideToMove"], 0);
  EXPECT_EQ(allied["Phase"], 1);
  EXPECT_EQ(allied["Hotseat"], -1);
  EXPECT_TRUE(
      InOrder(log, {"message: Allied Supply Report|Previous Supplies: 0|",
                    "dialog:  Turn on two player Hotseat mode?", "dialog:  Victory Point Total ",
                    "message:  5 reinforcements are available",
                    "message: Allied Reinforcements can only land on beaches or ports",
                    "message: Can not over stack reinforcements"}));

  const auto landed = Dump(robot, "t2_landed.json");
  EXPECT_EQ(DumpUnit(landed, k66)["Column"], 12);
  EXPECT_EQ(DumpUnit(landed, k66)["MovesLeft"], 2);  // 3 on the beach: halved, rounded up
  EXPECT_EQ(DumpUnit(landed, k41)["Column"], 11);
  EXPECT_EQ(DumpUnit(landed, k41)["MovesLeft"], 2);
  EXPECT_EQ(DumpUnit(landed, k67)["Column"], 10);
  EXPECT_EQ(DumpUnit(landed, k67)["MovesLeft"], 1);  // town: 2 less
  for (int n : {k66, k41, k67}) EXPECT_EQ(DumpUnit(landed, n)["ArrivalTurn"], 0) << n;
  EXPECT_EQ(DumpUnit(landed, k68)["ArrivalTurn"], 2);  // not placed: stays in the panel

  const auto undone = Dump(robot, "t2_undone66.json");
  EXPECT_EQ(DumpUnit(undone, k66)["Column"], 12);
  EXPECT_EQ(DumpUnit(undone, k66)["Row"], 11);
  EXPECT_EQ(DumpUnit(undone, k66)["MovesLeft"], 3);  // the points before the landing

  const auto moved = Dump(robot, "t2_moved.json");
  for (int n : {k66, kR1, k504, k41, k18}) {
    const auto u = DumpUnit(moved, n);
    EXPECT_NE(u["StartHex"], u["Column"].get<int>() * 256 + u["Row"].get<int>()) << n;
  }
  EXPECT_EQ(DumpUnit(moved, k16)["Column"], 0);
  EXPECT_EQ(DumpUnit(moved, k16)["Row"], 0);
  EXPECT_EQ(DumpUnit(moved, k16)["ArrivalTurn"], 0);
  EXPECT_TRUE(InOrder(
      log,
      {"message: Evacuating Unit", "message: Allied Units must start |Adjacent to Sea to Evacuate"},
      size_t(std::find(log.begin(), log.end(), "message:  5 reinforcements are available") -
             log.begin())));
  const auto declared = Dump(robot, "t2_declared.json");
  EXPECT_NE(DumpUnit(declared, k18)["Column"], 0);
  EXPECT_EQ(declared["AlliedSupply"], moved["AlliedSupply"].get<int>() - 3);
  for (int n : {k179, k180, kR3}) EXPECT_EQ(DumpUnit(declared, n)["AttackTarget"], 1411) << n;
  EXPECT_TRUE(InOrder(log, {"message: Estimated Enemy Strength: 6 |Total Attacking Strength: 11",
                            "dialog:  Some Attacks are unresolved! | |3 Units are |still committed "
                            "to attacks|Returning to combat phase| => 1   OK  ",
                            "dialog:  US Navy Offensive fire can"}));
  EXPECT_EQ(Dump(robot, "t2_combat.json")["Phase"], 3);
}

// Turn 2, AXIS: an air landing (refused on a hill), a landing in a port,
// a save, one more landing, and the load that takes it back; then postures
// and moves of the new units.
void AxisTurnTwo(Robot& robot) {
  robot.Then("dump t2_axis.json\n" + Keys({"Home"}));
  Land(robot, kFJ2, [](Game& g, const ScreenState& v) { return EmptyInView(g, v, kHill, -1); });
  Land(robot, kFJ1, [](Game& g, const ScreenState& v) { return EmptyInView(g, v, kClear, -1); });
  Land(robot, k71, [](Game&, const ScreenState&) { return Hex{8, 3}; });  // VALDORA
  robot.Then("dump t2_saved.json\n" + Keys({"F7"}));
  Land(robot, kFJ2, [](Game& g, const ScreenState& v) { return EmptyInView(g, v, kClear, -1); });
  robot.Then("dump t2_changed.json\n" + Keys({"F6", "Enter"}) + "dump t2_loaded.json\n");
  Land(robot, kFJ2, [](Game& g, const ScreenState& v) { return EmptyInView(g, v, kClear, -1); });
  robot.Then(Keys({"F2"}));
  SetPosture(robot, kM1, 3);
  Move(robot, kFJ1, [](Game& g) { return AnyReach(g, kFJ1); });
  Move(robot, k71, [](Game& g) { return AnyReach(g, k71); });
  robot.Then("dump t2_axis_moved.json\n");
}

void CheckAxisTurnTwo(const Robot& robot, const std::vector<std::string>& log) {
  const auto start = Dump(robot, "t2_axis.json");
  EXPECT_EQ(start["Turn"], 2);
  EXPECT_EQ(start["SideToMove"], 1);
  EXPECT_EQ(start["Phase"], 1);
  // Attackers of the last turn went to ATTACK; a new player turn makes it DELAY.
  EXPECT_EQ(DumpUnit(start, kT1)["Posture"], 1);
  EXPECT_TRUE(InOrder(log, {"message: Paratroopers can only land in open terrain",
                            "message: Making an air landing!", "message: Game saved as Ostrel.sav",
                            "message: Making an air landing!", "dialog:   Load Saved Game ?  ",
                            "message: Making an air landing!"}));
  const auto saved = Dump(robot, "t2_saved.json");
  EXPECT_NE(DumpUnit(saved, kFJ1)["Column"], 0);
  EXPECT_EQ(DumpUnit(saved, kFJ1)["MovesLeft"], 3);    // an air landing keeps at most 3
  EXPECT_EQ(DumpUnit(saved, kFJ2)["ArrivalTurn"], 2);  // refused on the hill
  EXPECT_EQ(DumpUnit(saved, k71)["Column"], 8);
  EXPECT_EQ(DumpUnit(saved, k71)["MovesLeft"], 5);  // a port costs 1

  // The load gives back what the saved game holds.
  const auto changed = Dump(robot, "t2_changed.json");
  const auto loaded = Dump(robot, "t2_loaded.json");
  EXPECT_NE(DumpUnit(changed, kFJ2)["ArrivalTurn"], 2);
  for (const char* key :
       {"Turn", "Phase", "ActionIndex", "SideToMove", "ShowCenterDots", "ShowHexsides",
        "ShowHexNumbers", "ShowMinimap", "AlliedSupply", "UnitCount", "Hotseat", "Units",
        "ControlMap", "ZocMap", "StackMap", "TopUnitMap", "MenuLabels"})
    EXPECT_EQ(loaded[key], saved[key]) << key;

  const auto moved = Dump(robot, "t2_axis_moved.json");
  EXPECT_EQ(DumpUnit(moved, kM1)["Posture"], 3);
  EXPECT_EQ(DumpUnit(moved, kM2)["Posture"], 3);  // the whole hex
  EXPECT_NE(DumpUnit(moved, kFJ1)["StartHex"],
            DumpUnit(moved, kFJ1)["Column"].get<int>() * 256 + DumpUnit(moved, kFJ1)["Row"].get<int>());
  EXPECT_NE(DumpUnit(moved, k71)["Column"].get<int>() * 100 + DumpUnit(moved, k71)["Row"].get<int>(), 803);
}

// The ALLIED units next to the hex, on the map.
std::vector<int> AlliedNextTo(const Game& g, Hex hex) {
  std::vector<int> out;
  for (int n = 1; n <= g.UnitCount; ++n)
    if (UnitSide(g, n) == kAllied && g.Units[n].OnMap() &&
        HexesAdjacent(g.Units[n].Column, g.Units[n].Row, hex.first, hex.second))
      out.push_back(n);
  return out;
}

// Turn 3, ALLIED: every unit next to the German tank (in DELAY since its
// attack) attacks it; the navy's fire is saved this time. Then the
// American tank exploits.
void AlliedTurnThree(Robot& robot) {
  robot.Then(Keys({"F2"}) + "dump t3_allied.json\n");
  auto attackers = std::make_shared<std::vector<int>>();
  robot.Then([attackers](Game& g) {
    *attackers = AlliedNextTo(g, At(g, kT1));
    EXPECT_GE(attackers->size(), 2u);
    return std::string();
  });
  for (size_t k = 0; k < 6; ++k) {
    auto target = std::make_shared<Hex>();
    robot.Then([](Game& g, const ScreenState& v) { return DeselectText(g, v); });
    AtHex(
        robot,
        [attackers, k](Game& g) {
          return k < attackers->size() ? At(g, (*attackers)[k]) : At(g, kT1);
        },
        [attackers, k](Game& g, const ScreenState& v, Hex) {
          return k < attackers->size() ? PickText(g, v, (*attackers)[k]) : std::string();
        });
    AtHex(
        robot, [](Game& g) { return At(g, kT1); },
        [attackers, k](Game& g, const ScreenState& v, Hex h) {
          return k < attackers->size() ? Click(g, v, h.first, h.second) : std::string();
        });
  }
  robot.Then([](Game& g) { return "dump t3_declared.json\n" + NextPhase(g); });
  Resolve(robot, [](Game& g) { return At(g, kT1); }, {"Space", "Enter", "Space", "Enter"});
  robot.Then("dump t3_fought.json\nshot t3_fought.bmp\n" + Keys({"F2"}));
  Move(robot, k66, [](Game& g) { return AnyReach(g, k66); });
  robot.Then("dump t3_exploited.json\n");
}

// Turn 3, AXIS: the victory report from the menu, the help viewer (F1,
// then Esc), the combat tables (two panels, a key each), the option
// switches on and off again, a screen snapshot, a new game refused, the
// hotseat turned off; then a move.
void AxisTurnThree(Robot& robot) {
  robot.Then(Keys({"F2"}) + "shot t3_axis.bmp\ndump t3_axis.json\n" + Menu(2, 3) + Keys({"Enter"}) +
             Keys({"F1"}) + "shot help.bmp\n" + Keys({"PgDn"}) + "shot help2.bmp\n" +
             Keys({"Esc"}) + Menu(5, 1) + "shot crt.bmp\n" + Keys({"Space"}) + "shot losses.bmp\n" +
             Keys({"Space"}));
  robot.Then(Menu(3, 1) + Menu(3, 2) + Menu(3, 3) + Menu(3, 4) + Menu(4, 3) +
             "dump t3_switched.json\nshot t3_switched.bmp\n" + Menu(3, 1) + Menu(3, 2) +
             Menu(3, 3) + Menu(3, 4) + Menu(4, 4) + Keys({"F8"}) + Menu(1, 2) + Keys({"Esc"}) +
             Menu(1, 3) + "shot t3_axis_after.bmp\ndump t3_axis_after.json\n");
  Move(robot, kT2, [](Game& g) { return AnyReach(g, kT2); });
}

void CheckTurnsThreeToFive(const Robot& robot, const std::vector<std::string>& log) {

  // The German tank, in DELAY, is attacked by every unit next to it; the
  // navy's fire is saved; the result R1 sends it one hex back, and the
  // attackers, left with an empty hex, get 1 point towards exploitation.
  const auto declared = Dump(robot, "t3_declared.json");
  const auto fought = Dump(robot, "t3_fought.json");
  EXPECT_EQ(DumpUnit(declared, kT1)["Posture"], 1);
  EXPECT_TRUE(
      InOrder(log, {"dialog:  US Navy Offensive fire can", "message: 45 Division gets Partial",
                    "dialog:  Do you wish to Assault or Probe?",
                    "message: Final Combat Odds 2-1|Armor Bonus:-1|Terrain DR Mod: 0|"
                    "Dieroll + Mod : 4|Combat Result R1  |Attacker Loss: 0"}));
  EXPECT_TRUE(Lines(log, "dialog:  US Navy Offensive fire can").back().ends_with("=> 2  Save It "));
  EXPECT_EQ(fought["NavyFireUsed"], 0);
  const int oldC = DumpUnit(declared, kT1)["Column"], oldR = DumpUnit(declared, kT1)["Row"];
  const int newC = DumpUnit(fought, kT1)["Column"], newR = DumpUnit(fought, kT1)["Row"];
  EXPECT_TRUE(HexesAdjacent(oldC, oldR, newC, newR)) << newC << ',' << newR;
  EXPECT_EQ(DumpUnit(fought, kT1)["Strength"], DumpUnit(declared, kT1)["Strength"]);
  for (int n = 1; n <= declared["UnitCount"].get<int>(); ++n)
    if (DumpUnit(declared, n)["AttackTarget"] == oldC * 100 + oldR) {
      EXPECT_EQ(DumpUnit(fought, n)["MovesLeft"], 1) << n;
    }
  const auto exploited = Dump(robot, "t3_exploited.json");
  EXPECT_EQ(exploited["Phase"], 4);
  EXPECT_NE(DumpUnit(exploited, k66)["StartHex"], DumpUnit(exploited, k66)["Column"].get<int>() * 256 +
                                                  DumpUnit(exploited, k66)["Row"].get<int>());

  // The hand-over screen is black but for two lines of text.
  const auto handover = BmpPixels(robot.Dir() / "handover.bmp");
  ASSERT_EQ(handover.size(), 800u * 600u);
  EXPECT_GT(CountColour(handover, 0), 800 * 600 * 99 / 100);
  // The help file, the two tables: each its own picture over the map; the
  // viewers change nothing in the game.
  const auto map = BmpPixels(robot.Dir() / "t3_axis.bmp");
  const auto help = BmpPixels(robot.Dir() / "help.bmp");
  const auto help2 = BmpPixels(robot.Dir() / "help2.bmp");
  const auto crt = BmpPixels(robot.Dir() / "crt.bmp");
  const auto losses = BmpPixels(robot.Dir() / "losses.bmp");
  EXPECT_NE(help, map);
  EXPECT_NE(help2, help);  // PgDn turned the page
  EXPECT_NE(crt, map);
  EXPECT_NE(losses, crt);
  const auto before = Dump(robot, "t3_axis.json"), after = Dump(robot, "t3_axis_after.json");
  for (const char* key : {"Turn", "Phase", "SideToMove", "Units", "ControlMap", "ShowCenterDots",
                          "ShowHexsides", "ShowHexNumbers", "ShowMinimap", "AHexValue"})
    EXPECT_EQ(after[key], before[key]) << key;
  // The switches and their labels, and a picture that shows them.
  const auto switched = Dump(robot, "t3_switched.json");
  for (const char* key : {"ShowCenterDots", "ShowHexsides", "ShowHexNumbers", "ShowMinimap"})
    EXPECT_EQ(switched[key].get<int>(), ~before[key].get<int>()) << key;
  EXPECT_EQ(switched["AHexValue"], before["AHexValue"].get<int>() + 1);
  const auto& labels = switched["MenuLabels"];  // menus 1..5 at 0..4
  EXPECT_EQ(labels[2][1], "Dots are ON ");
  EXPECT_EQ(labels[2][2], "HEXs are ON ");
  EXPECT_EQ(labels[2][3], "Nums are ON ");
  EXPECT_EQ(labels[2][4], "Minimap =OFF");
  EXPECT_EQ(labels[3][5], "aHex = " + NumText(switched["AHexValue"]) + "   ");
  EXPECT_NE(BmpPixels(robot.Dir() / "t3_switched.bmp"), map);
  EXPECT_EQ(BmpPixels(robot.Dir() / "game" / "Snapshot.bmp").size(), 800u * 600u);
  EXPECT_EQ(after["Hotseat"], 0);
  EXPECT_EQ(after["MenuLabels"][0][3], "Hotseat OFF ");
  EXPECT_TRUE(InOrder(log, {"message: Screen saved as Snapshot.bmp",
                            "dialog:   Start New Game ?  | => 2 CANCEL"}));
  EXPECT_TRUE(
      InOrder(log, {"dialog:  Victory Point Total ", "message:  3 reinforcements are available",
                    "dialog:  Victory Point Total "}));

  struct Turn {
    const char* dump;
    int turn, side;
  } turns[] = {{"t4_allied.json", 4, 0}, {"t4_axis.json", 4, 1}, {"t5_allied.json", 5, 0}};
  for (const Turn& t : turns) {
    const auto d = Dump(robot, t.dump);
    EXPECT_EQ(d["Turn"], t.turn) << t.dump;
    EXPECT_EQ(d["SideToMove"], t.side) << t.dump;
    EXPECT_EQ(d["Hotseat"], 0) << t.dump;
  }
  EXPECT_EQ(Count(log, "dialog:  Turn on two player Hotseat mode?"), 1);
  EXPECT_TRUE(InOrder(log, {"dialog:   Do you want to Quit? | => 2 CANCEL",
                            "dialog:   Do you want to Quit? | => 1  QUIT "}));
  // Every change of player showed the score (seven), and the menu once.
  EXPECT_EQ(Count(log, "dialog:  Victory Point Total "), 8);
  // The last report agrees with the units.
  const auto last = Dump(robot, "t5_allied.json");
  const Game g = UnitsOfDump(last);
  const VictoryScore score = ScoreGame(g);
  EXPECT_TRUE(Lines(log, "dialog:  Victory Point Total ")
                  .back()
                  .find("Victory Total       : " + NumText(score.Total())) != std::string::npos);
}

TEST_F(FullGame, AxisOpeningTurn) {
  AxisOpening(robot);
  Run();
  CheckAxisOpening(robot, log);
}

TEST_F(FullGame, AlliedTurnTwoWithHotseat) {
  AxisOpening(robot);
  EndPlayerTurn(robot);
  robot.Then("dump t2_allied.json\nshot t2_allied.bmp\n");
  AlliedTurnTwo(robot);
  Run();
  CheckAlliedTurnTwo(robot, log);
}

TEST_F(FullGame, AxisTurnTwoSaveAndLoad) {
  AxisOpening(robot);
  EndPlayerTurn(robot);
  robot.Then("dump t2_allied.json\n");
  AlliedTurnTwo(robot);
  EndPlayerTurn(robot);
  AxisTurnTwo(robot);
  Run();
  CheckAxisTurnTwo(robot, log);
}

TEST_F(FullGame, OnToTurnFive) {
  AxisOpening(robot);
  EndPlayerTurn(robot);
  AlliedTurnTwo(robot);
  EndPlayerTurn(robot);
  AxisTurnTwo(robot);
  EndPlayerTurn(robot);
  AlliedTurnThree(robot);
  EndPlayerTurn(robot, true, "handover.bmp");
  AxisTurnThree(robot);
  EndPlayerTurn(robot);
  robot.Then("dump t4_allied.json\n");
  EndPlayerTurn(robot);
  robot.Then("dump t4_axis.json\n");
  EndPlayerTurn(robot);
  robot.Then("dump t5_allied.json\nshot t5_allied.bmp\n" + Keys({"Esc", "Esc"}) +
             Keys({"Esc", "Enter"}));  // quit: cancelled, then confirmed
  Check(robot, [](Game&) { ADD_FAILURE() << "the program went on after QUIT"; });
  Run();
  CheckTurnsThreeToFive(robot, log);
}

}  // namespace
}  // namespace ostrel
