// Whole player turns with "NEXT" alone on a small scenario written here: the
// phases in their order, the hotseat question once, and a save and a load
// through the keys that give back the saved state.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "support/scenario_fixture.h"
#include "e2e/small_scenario.h"
#include "support/game_run.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

class TurnSequence : public test::SmallScenarioTest {
 protected:
  TurnSequence() : SmallScenarioTest("turns") {}
  void SetUp() override { WriteScenario(); }

  // 38 x 26 hexes of 40 x 44 pixels: ocean round the edge, a beach column.
  void WriteScenario() {
    test::WriteRimmedMap(run_, [](int c, int) -> int16_t { return c == 2 ? kBeach : kClear; });
    std::ofstream(dir_ / "game" / "ostrel.csv", std::ios::binary)
        << test::UnitListHeader()
        << test::UnitLine("2", "15P", "1108", "8", "6", "G", "MECH", "15P")
        << test::UnitLine("2", "HG", "1310", "10", "7", "G", "TANK", "HG")
        << test::UnitLine("1", "206", "712", "4", "4", "I", "INF", "206")
        << test::UnitLine("1", "1FJ", "3", "5", "5", "G", "PARA", "1FJ")
        << test::UnitLine("2", "1", "612", "6", "5", "A", "INF", "1A")
        << test::UnitLine("2", "2A", "413", "8", "7", "A", "TANK", "2A")  // (3, 12), by the beach
        << test::UnitLine("2", "51", "2", "6", "5", "B", "INF", "51H")
        << test::UnitLine("2", "50", "2", "6", "5", "B", "INF", "50N")
        << "999,x,x,x,x,0,0,0\r\n";
  }
};

// Message boxes are left to time out; dialogs are answered with keys.
constexpr const char* kScript = R"(wait 10
key Enter
wait 2
dump t1_axis_move.json
key F2
wait 1
key Space
key Enter
wait 10
dump t1_axis_exploit.json
key F2
wait 12
key Enter
wait 1
key Space
wait 1
key Enter
wait 10
dump t2_allied_reinf.json
key F7
wait 10
key F2
wait 2
dump t2_allied_move.json
key F2
wait 1
key Space
key Enter
wait 10
dump t2_allied_exploit.json
key F2
wait 2
key Space
wait 1
key Enter
wait 10
dump t2_axis_move.json
key F6
wait 1
key Enter
wait 2
dump loaded.json
)";

TEST_F(TurnSequence, NextAloneThroughTwoTurnsThenSaveAndLoad) {
  ASSERT_EQ(Run(kScript), 0) << Stderr();
  struct Step {
    const char* dump;
    int turn, phase, side;
  } steps[] = {
      {"t1_axis_move.json", 1, 2, 1},     {"t1_axis_exploit.json", 1, 4, 1},
      {"t2_allied_reinf.json", 2, 1, 0},  {"t2_allied_move.json", 2, 2, 0},
      {"t2_allied_exploit.json", 2, 4, 0}, {"t2_axis_move.json", 2, 2, 1},
  };
  for (const Step& s : steps) {
    const auto d = Dump(s.dump);
    EXPECT_EQ(d["Turn"], s.turn) << s.dump;
    EXPECT_EQ(d["Phase"], s.phase) << s.dump;
    EXPECT_EQ(d["SideToMove"], s.side) << s.dump;
  }
  const auto reinf = Dump("t2_allied_reinf.json");
  EXPECT_EQ(reinf["Hotseat"], -1);
  // First ALLIED turn: allowance 5 gives 3, 7 gives 4; AXIS units may not move.
  EXPECT_EQ(reinf["Units"][4]["MovesLeft"], 3);
  EXPECT_EQ(reinf["Units"][5]["MovesLeft"], 4);
  EXPECT_EQ(reinf["Units"][0]["MovesLeft"], -1);
  // AXIS units in columns 0..9 start with half their allowance.
  const auto first = Dump("t1_axis_move.json");
  EXPECT_EQ(first["Units"][2]["MovesLeft"], 2);   // column 6, allowance 4
  EXPECT_EQ(first["Units"][0]["MovesLeft"], 6);   // column 10, allowance 6

  const auto log = Log();
  const auto count = [&](const std::string& prefix) {
    return std::count_if(log.begin(), log.end(),
                         [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
  };
  EXPECT_EQ(count("dialog:  Turn on two player Hotseat mode?"), 1);
  EXPECT_EQ(count("message:  2 reinforcements are available"), 1);
  EXPECT_EQ(count("message: No reinforcements this turn"), 1);
  EXPECT_EQ(count("message: Game saved as Ostrel.sav"), 1);
  EXPECT_EQ(count("dialog:  Victory Point Total "), 2);
  EXPECT_TRUE(fs::exists(dir_ / "game" / "ostrel.sav"));

  // The load gives back the state saved, layers and menu labels included.
  auto loaded = Dump("loaded.json");
  for (auto& [key, value] : reinf.items())
    EXPECT_EQ(loaded[key], value) << key;
}

TEST_F(TurnSequence, ReinforcementLandsThroughThePanel) {
  // To the first ALLIED Reinforcements phase (hotseat declined): the view
  // scrolls by itself, as little as it takes to show the whole panel
  // (x 777 - w .. 777, y 804 .. 870 with the view at 0, 0) in the window.
  const std::string script = R"(wait 10
key Enter
wait 2
key F2
wait 1
key Space
key Enter
wait 10
key F2
wait 12
key Space
key Enter
wait 1
key Enter
wait 10
click 646 540
wait 1
dump picked.json
click 93 338
wait 1
dump landed.json
)";
  ASSERT_EQ(Run(script), 0);
  const auto picked = Dump("picked.json");
  EXPECT_EQ(picked["ScrollX"], 777 - 760);
  EXPECT_EQ(picked["ScrollY"], 870 - 570);
  EXPECT_EQ(picked["ActionIndex"], 2);
  EXPECT_EQ(picked["SelectedUnit"], 7);
  // Beach (2, 12), ALLIED by the tank beside it: 3 points halved, rounded up.
  const auto landed = Dump("landed.json");
  const auto& unit = landed["Units"][6];
  EXPECT_EQ(unit["Column"], 2);
  EXPECT_EQ(unit["Row"], 12);
  EXPECT_EQ(unit["MovesLeft"], 2);
  EXPECT_EQ(unit["ArrivalTurn"], 0);
  EXPECT_EQ(landed["SelectedUnit"], 0);
  EXPECT_EQ(landed["Units"][7]["ArrivalTurn"], 2);
  EXPECT_EQ(landed["Phase"], 1);
}

}  // namespace
}  // namespace ostrel
