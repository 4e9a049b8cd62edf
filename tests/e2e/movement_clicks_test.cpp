// The Movement phase with real clicks on a small scenario: select, move
// next to a hidden enemy (undo refused), declare the attack, read the
// estimate while the right button is held, pick from a stack with Shift
// and set the posture of a hex.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "support/scenario_fixture.h"
#include "e2e/small_scenario.h"
#include "support/game_run.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

class MovementClicksE2e : public test::SmallScenarioTest {
 protected:
  MovementClicksE2e() : SmallScenarioTest("moves") {}
  void SetUp() override { WriteScenario(); }

  // 38 x 26 Clear hexes of 40 x 44 pixels inside an ocean rim. AXIS draws
  // supply from (8, 3).
  void WriteScenario() {
    test::WriteRimmedMap(run_, [](int, int) -> int16_t { return kClear; });
    // Locations are (column + 1) * 100 + row.
    std::ofstream(dir_ / "game" / "ostrel.csv", std::ios::binary)
        << test::UnitListHeader()
        << test::UnitLine("2", "15P", "905", "8", "6", "G", "MECH", "15P")  // (8, 5)
        << test::UnitLine("1", "104", "1304", "4", "4", "G", "INF", " 29")  // (12, 4)
        << test::UnitLine("1", "105", "1304", "4", "4", "G", "INF", " 29")  // (12, 4)
        << test::UnitLine("2", "1", "907", "5", "5", "A", "INF", "1A")      // (8, 7)
        << "999,x,x,x,x,0,0,0\r\n";
  }
};

// Hex centres: (8, 5) (350, 330), (8, 6) (350, 374), (8, 7) (350, 418),
// (12, 4) (510, 286). The chooser for (12, 4) starts at (550, 294), the
// posture menu at (550, 192).
constexpr const char* kScript = R"(wait 10
key Enter
wait 2
click 350 330
wait 1
click 350 374
wait 1
dump moved.json
key Z
wait 5
click 350 418
wait 1
dump attack.json
move 350 418
down right
wait 1
shot estimate.bmp
up
wait 1
hold shift
click 510 286
release shift
wait 1
shot chooser.bmp
click 624 310
wait 1
dump chooser.json
move 510 286
down right
wait 1
shot posture.bmp
up
wait 1
move 560 234
down left
wait 0.3
up
wait 1
dump posture.json
)";

TEST_F(MovementClicksE2e, MoveAttackEstimateChooserPosture) {
  ASSERT_EQ(Run(kScript), 0) << Stderr();

  // Column 8 < 10: half of 6 points on the first turn; one step costs 1.
  const auto moved = Dump("moved.json");
  EXPECT_EQ(moved["Units"][0]["Column"], 8);
  EXPECT_EQ(moved["Units"][0]["Row"], 6);
  EXPECT_EQ(moved["Units"][0]["MovesLeft"], 2);
  EXPECT_EQ(moved["Units"][0]["UndoFlag"], "N");
  EXPECT_EQ(moved["Units"][3]["AttackState"], 2);  // spotted
  EXPECT_EQ(moved["SelectedUnit"], 1);
  EXPECT_TRUE(Logged("message: Can not undo"));

  const auto attack = Dump("attack.json");
  EXPECT_EQ(attack["Units"][0]["AttackTarget"], 807);
  EXPECT_EQ(attack["Units"][0]["AttackDirection"], 4);
  EXPECT_EQ(attack["SelectedUnit"], 0);
  EXPECT_EQ(attack["Units"][0]["Row"], 6);
  EXPECT_TRUE(Logged("message: Estimated Enemy Strength: 6 |Total Attacking Strength: 8"));

  const auto chooser = Dump("chooser.json");
  EXPECT_EQ(chooser["SelectedUnit"], 3);
  EXPECT_EQ(chooser["ActionIndex"], 2);
  EXPECT_TRUE(Logged("stack chooser: 3"));

  const auto posture = Dump("posture.json");
  EXPECT_EQ(posture["Units"][1]["Posture"], 2);
  EXPECT_EQ(posture["Units"][2]["Posture"], 2);
  EXPECT_EQ(posture["Units"][0]["Posture"], 3);
  EXPECT_EQ(posture["SelectedUnit"], 3);  // the menu keeps the selection
  EXPECT_EQ(posture["NothingMovedYet"], 0);
  EXPECT_TRUE(Logged("posture menu: 2"));
}

}  // namespace
}  // namespace ostrel
