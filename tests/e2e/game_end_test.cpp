// Games played to their end on the bundled scenario: the AXIS side runs for
// the ships while the ALLIED side hunts what is left, until the outcome;
// and a game passed to the turn-17 blockade.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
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

// Steps between two hexes.
int Distance(int c1, int r1, int c2, int r2) {
  // Odd columns stand half a hex lower: to cube coordinates.
  const int z1 = r1 - (c1 - (c1 & 1)) / 2, z2 = r2 - (c2 - (c2 & 1)) / 2;
  const int dx = c1 - c2, dz = z1 - z2;
  return std::max({std::abs(dx), std::abs(dz), std::abs(dx + dz)});
}
int ToEvacuation(const Game& g, int c, int r) {
  int best = 1 << 20;
  for (int ec = 0; ec < g.MapColumns; ++ec)
    for (int er = 0; er < g.MapRows; ++er)
      if (g.TerrainMap(ec, er) == kEvacuate) best = std::min(best, Distance(c, r, ec, er));
  return best;
}

// One AXIS Movement phase of a player who only runs for the ships: every
// unit that can move is picked and sent through an Evacuate hex within
// reach, or else as near to one as its reach allows.
void RunForTheShips(Robot& robot, std::shared_ptr<bool> over) {
  robot.Then([over](Game& g) {
    return !*over && g.SideToMove == kAxis && g.Phase == 1 ? Keys({"F2"}) : std::string();
  });
  for (int n = 1; n <= 37; ++n) {
    const auto mine = [n, over](const Game& g) {
      return !*over && g.Phase == 2 && g.SideToMove == kAxis && UnitSide(g, n) == kAxis &&
             g.Units[n].OnMap() && g.Units[n].MovesLeft > 0;
    };
    robot.Then([mine](Game& g, const ScreenState& v) { return mine(g) ? DeselectText(g, v) : std::string(); });
    robot.Then(
        [mine, n](Game& g, const ScreenState& v) { return mine(g) ? Look(g, v, g.Units[n].Column, g.Units[n].Row) : ""; });
    robot.Then([mine, n](Game& g, const ScreenState& v) { return mine(g) ? PickText(g, v, n) : std::string(); });
    auto target = std::make_shared<Hex>(-1, -1);
    robot.Then([mine, n, target](Game& g, const ScreenState& v) {
      *target = {-1, -1};
      if (!mine(g) || g.SelectedUnit != n) return std::string();
      const auto [c, r] = At(g, n);
      const int now = ToEvacuation(g, c, r);
      const Hex best = BestReach(
          g, n,
          [&](int tc, int tr) {
            if (g.TerrainMap(tc, tr) == kEvacuate) return 1 << 20;
            return -ToEvacuation(g, tc, tr) * 100 + g.ReachMap(tc, tr);
          },
          false);
      if (best.first < 0 || (g.TerrainMap(best.first, best.second) != kEvacuate &&
                             ToEvacuation(g, best.first, best.second) >= now))
        return std::string();
      *target = best;
      return Look(g, v, best.first, best.second);
    });
    robot.Then([target](Game& g, const ScreenState& v) {
      return target->first < 0 ? std::string() : Click(g, v, target->first, target->second);
    });
  }
}

// The AXIS unit on the map nearest to the hex, and its distance.
std::pair<int, int> NearestAxis(const Game& g, int c, int r) {
  std::pair<int, int> best{0, 1 << 20};
  for (int n = 1; n <= g.UnitCount; ++n)
    if (UnitSide(g, n) == kAxis && g.Units[n].Column > 0 && g.Units[n].Row > 0) {
      const int d = Distance(c, r, g.Units[n].Column, g.Units[n].Row);
      if (d < best.second) best = {n, d};
    }
  return best;
}

// A hex next to the unit that holds AXIS units, or (-1, -1).
Hex AxisNextTo(const Game& g, int unit) {
  for (int n = 1; n <= g.UnitCount; ++n)
    if (UnitSide(g, n) == kAxis && g.Units[n].Column > 0 && g.Units[n].Row > 0 &&
        HexesAdjacent(g.Units[unit].Column, g.Units[unit].Row, g.Units[n].Column, g.Units[n].Row))
      return At(g, n);
  return {-1, -1};
}

// Whether a combat on the hex will ask about the US navy's fire first.
bool AsksForFire(const Game& g, Hex hex) {
  static constexpr Hex kFireHexes[] = {{9, 10}, {11, 11}, {14, 12}, {15, 12}};
  const std::vector<int> defenders = UnitsAt(g, hex.first, hex.second);
  if (defenders.empty() || g.NavyFireUsed != 0 || g.SideToMove != kAllied) return false;
  if (g.Units[defenders[0]].Nationality >= kAmerican) return false;
  for (const Hex& f : kFireHexes)
    if (HexesAdjacent(hex.first, hex.second, f.first, f.second)) return true;
  return false;
}

// One ALLIED player turn of a hunter: every unit next to an AXIS unit
// attacks it, every other one closes in on the nearest; then every attack
// is resolved as an assault, the navy firing when it may.
void HuntTheAxis(Robot& robot, std::shared_ptr<bool> over) {
  const auto active = [over](const Game& g, int phase) {
    return !*over && g.SideToMove == kAllied && g.Phase == phase;
  };
  robot.Then([active](Game& g) { return active(g, 1) ? Keys({"F2"}) : std::string(); });
  for (int n = 38; n <= 80; ++n) {
    const auto mine = [n, active](const Game& g) {
      return active(g, 2) && g.Units[n].OnMap() && g.Units[n].MovesLeft >= 0;
    };
    auto target = std::make_shared<Hex>(-1, -1);
    robot.Then([mine](Game& g, const ScreenState& v) { return mine(g) ? DeselectText(g, v) : std::string(); });
    robot.Then(
        [mine, n](Game& g, const ScreenState& v) { return mine(g) ? Look(g, v, g.Units[n].Column, g.Units[n].Row) : ""; });
    robot.Then([mine, n](Game& g, const ScreenState& v) { return mine(g) ? PickText(g, v, n) : std::string(); });
    // Next to the enemy: attack; else one move towards it, and an attack if
    // the move ends next to it with the unit still selected.
    for (int step = 0; step < 2; ++step) {
      robot.Then([mine, n, target, step](Game& g, const ScreenState& v) {
        *target = {-1, -1};
        if (!mine(g) || g.SelectedUnit != n) return std::string();
        const Hex enemy = AxisNextTo(g, n);
        if (enemy.first >= 0) {
          if (g.AlliedSupply < 1 || g.AttackOrders[n][1] > 0) return std::string();
          *target = enemy;
        } else if (step == 0) {
          const auto [c, r] = At(g, n);
          const int now = NearestAxis(g, c, r).second;
          const Hex best = BestReach(
              g, n,
              [&](int tc, int tr) {
                return -NearestAxis(g, tc, tr).second * 100 + g.ReachMap(tc, tr);
              },
              false);
          if (best.first < 0 || NearestAxis(g, best.first, best.second).second >= now)
            return std::string();
          *target = best;
        } else {
          return std::string();
        }
        return Look(g, v, target->first, target->second);
      });
      robot.Then([target](Game& g, const ScreenState& v) {
        return target->first < 0 ? std::string() : Click(g, v, target->first, target->second);
      });
    }
  }
  robot.Then([active](Game& g, const ScreenState& v) { return active(g, 2) ? DeselectText(g, v) + NextPhase(g) : ""; });
  for (int k = 0; k < 30; ++k) {
    auto hex = std::make_shared<Hex>(-1, -1);
    robot.Then([active, hex](Game& g, const ScreenState& v) {
      *hex = {-1, -1};
      if (!active(g, 3)) return std::string();
      for (int n = 1; n <= g.UnitCount; ++n)
        if (g.AttackOrders[n][1] > 0) {
          *hex = {g.AttackOrders[n][1] / 100, g.AttackOrders[n][1] % 100};
          return Look(g, v, hex->first, hex->second);
        }
      return std::string();
    });
    robot.Then([hex](Game& g, const ScreenState& v) {
      if (hex->first < 0) return std::string();
      std::string s = Click(g, v, hex->first, hex->second);
      if (AsksForFire(g, *hex)) s += Keys({"Enter"});
      return s + Keys({"Space", "Space", "Enter"}) + "wait 4\n";
    });
  }
}

// A whole game: the AXIS player evacuates the island turn after turn while
// the ALLIED player only passes, until no AXIS unit is left on the map;
// the report then gives the outcome, and "NEW GAME" starts again.
TEST_F(FullGame, EvacuatedToTheEndThenNewGame) {
  auto over = std::make_shared<bool>(false);
  robot.Then(Start() + "dump start.json\nshot start.bmp\n");
  for (int turn = 1; turn <= 20; ++turn) {
    RunForTheShips(robot, over);
    EndPlayerTurn(robot, false, "", over);
    HuntTheAxis(robot, over);
    EndPlayerTurn(robot, false, "", over);
  }
  robot.Then("dump restarted.json\nshot restarted.bmp\n");
  Run();
  ASSERT_TRUE(*over) << "the game did not end";

  // The report with the outcome: nine lines, chosen "NEW GAME" (the second
  // of "CONTINUE", "NEW GAME", "  QUIT  ").
  const auto end = Dump(robot, "outcome.json");
  const Game g = UnitsOfDump(end);
  EXPECT_FALSE(AxisOnMap(g));
  const int v = ScoreGame(g).Total();
  const int turn = end["Turn"];
  const std::string outcome = turn < 9 && v < 50 ? " !!! ALLIED VICTORY !!!"
                              : v > 199          ? " !!! AXIS VICTORY !!!"
                              : v > 99           ? "  AXIS Moral Victory  "
                              : v < 40           ? "  ALLIED Moral Victory  "
                                                 : " !!! DRAW !!! ";
  const std::string report = Lines(log, "dialog:  Victory Point Total ").back();
  EXPECT_EQ(std::count(report.begin(), report.end(), '|'), 8) << report;  // 9 lines
  EXPECT_NE(report.find("|   Victory Total       : " + NumText(v) + "|" + outcome + "|"),
            std::string::npos)
      << report;
  EXPECT_TRUE(report.ends_with("| => 2 NEW GAME")) << report;
  EXPECT_GT(Count(log, "message: Evacuating Unit"), 10);
  EXPECT_GT(Count(log, "message: Coastal Defense units may |not retreat Unit eliminated") +
                Count(log, "message: AXIS Force Wiped Out!"),
            0);

  // A new game: turn 1, AXIS, Movement, every unit back where it started.
  const auto start = Dump(robot, "start.json"), again = Dump(robot, "restarted.json");
  EXPECT_EQ(again["Turn"], 1);
  EXPECT_EQ(again["SideToMove"], 1);
  EXPECT_EQ(again["Phase"], 2);
  for (int n = 1; n <= start["UnitCount"].get<int>(); ++n)
    for (const char* field : {"Column", "Row", "Strength", "ArrivalTurn", "Posture", "AttackState"})
      EXPECT_EQ(DumpUnit(again, n)[field], DumpUnit(start, n)[field]) << n << ' ' << field;
  EXPECT_EQ(again["ControlMap"], start["ControlMap"]);
  // The same screen as at the first start.
  EXPECT_EQ(BmpPixels(robot.Dir() / "restarted.bmp"), BmpPixels(robot.Dir() / "start.bmp"));
}

// Both sides pass to turn 17: the blockade takes the strength of every AXIS
// unit on the map, but they stay there and the game goes on ("  OK  ");
// an attack on a hex of no strength is made at the best odds and wipes it
// out.
TEST_F(FullGame, BlockadeAtTurnSeventeen) {
  robot.Then(Start());
  for (int change = 0; change < 31; ++change) EndPlayerTurn(robot, false);
  robot.Then("dump t17.json\n" + Keys({"F2"}));
  Attack(robot, k16, {10, 10});
  robot.Then([](Game& g) { return NextPhase(g); });
  Resolve(robot, {10, 10}, {"Enter", "Space", "Enter"});
  robot.Then("dump t17_fought.json\nshot t17_fought.bmp\n");
  Run();
  const auto t17 = Dump(robot, "t17.json");
  EXPECT_EQ(t17["Turn"], 17);
  EXPECT_EQ(t17["SideToMove"], 0);
  int onMap = 0;
  for (int n = 1; n <= t17["UnitCount"].get<int>(); ++n) {
    const auto u = DumpUnit(t17, n);
    if (u["Nationality"] > 2 || u["Column"] == 0 || u["Row"] == 0) continue;
    ++onMap;
    EXPECT_EQ(u["Strength"], 0) << n;
  }
  EXPECT_GT(onMap, 25);
  EXPECT_EQ(Count(log, "message: Allied Navy blockades Messina |remaining Axis units surrender!"),
            1);
  const auto reports = Lines(log, "dialog:  Victory Point Total ");
  ASSERT_EQ(reports.size(), 31u);
  EXPECT_TRUE(reports.back().ends_with("| => 1   OK  ")) << reports.back();
  EXPECT_TRUE(InOrder(log, {"message: Allied Navy blockades Messina",
                            "dialog:  Victory Point Total ", "dialog:  US Navy Offensive fire can",
                            "message: Final Combat Odds", "message: AXIS Force Wiped Out!"}));
  const auto fought = Dump(robot, "t17_fought.json");
  EXPECT_EQ(DumpUnit(fought, k31)["Column"], 0);
  EXPECT_EQ(DumpUnit(fought, k31)["Row"], 0);
  EXPECT_EQ(DumpUnit(fought, k16)["Strength"], DumpUnit(t17, k16)["Strength"]);
}

}  // namespace
}  // namespace ostrel
