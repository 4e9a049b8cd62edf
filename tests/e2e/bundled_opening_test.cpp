// The bundled scenario under the rules and on the screen: the opening
// position gives both sides something to do; the printed hex numbers.
#include <gtest/gtest.h>

#include "scenario/scenario_crt.h"
#include "scenario/scenario_map.h"
#include "scenario/scenario_units.h"
#include "base/hex_steps.h"
#include "rules/phases.h"
#include "rules/reach.h"
#include "rules/supply_paths.h"
#include "rules/supply_report.h"
#include "state/hex_label.h"
#include "view/hex_geometry.h"
#include "support/kit_fixture.h"
#include "support/scripted_player.h"

namespace ostrel {
namespace {

class BundledOpening : public ::testing::Test {
 protected:
  void SetUp() override {
    game.ScenarioBase = std::string(OSTREL_GAME_DIR) + "/ostrel/ostrel";
    std::string error;
    ASSERT_TRUE(LoadCrtFile(game, player, &error) && LoadMap(game, screen, tk.kit, player, &error) &&
                LoadUnitList(game, tk.kit, &error))
        << error;
    game.FixedSeed = 7;
    for (int c = 0; c < game.MapColumns; ++c)
      for (int r = 0; r < game.MapRows; ++r)
        game.ControlMap(c, r) = game.TerrainMap(c, r) == kOcean ? 0 : -1;
    game.Phase = 0;
    AdvancePhase(game, player);
    RefreshMaps(game, player, 0);
  }
  bool NextToEnemy(int n) const {
    const UnitRecord& u = game.Units[n];
    for (int m = 1; m <= game.UnitCount; ++m) {
      const UnitRecord& v = game.Units[m];
      if (!v.OnMap() || UnitSide(game, m) == UnitSide(game, n)) continue;
      for (int d : kDirections) {
        int c = 0, r = 0;
        HexStep(d, u.Column, u.Row, c, r);
        if (c == v.Column && r == v.Row) return true;
      }
    }
    return false;
  }
  // Units of `side` next to an enemy, and how many of them are in supply.
  std::pair<int, int> FrontInSupply(int side) {
    game.SideToMove = int16_t(side);
    RefreshMaps(game, player, 0);
    int front = 0, supplied = 0;
    for (int n = 1; n <= game.UnitCount; ++n) {
      if (!game.Units[n].OnMap() || UnitSide(game, n) != side || !NextToEnemy(n)) continue;
      ++front;
      if (InAttackSupply(game, player, n)) ++supplied;
    }
    return {front, supplied};
  }

  test::TestKit tk;
  test::ScriptedPlayer player;
  Game game;
  ScreenState screen;
};

// The numbers printed on the map: (column + 1) x 100 + row, one more in odd
// columns, as in the unit list.
TEST_F(BundledOpening, HexNumbersMatchTheUnitList) {
  EXPECT_EQ(HexLabel(game, 14, 12), "1512");
  EXPECT_EQ(HexLabel(game, 15, 11), "1612");
  EXPECT_EQ(HexLabel(game, 0, 0), "0100");
  EXPECT_EQ(HexLabel(game, 9, 2), "1003");
}

TEST_F(BundledOpening, TheAxisCanCounterAttackInTurnOne) {
  EXPECT_EQ(game.Turn, 1);
  EXPECT_EQ(game.SideToMove, kAxis);
  const auto [front, supplied] = FrontInSupply(kAxis);
  EXPECT_GE(front, 10);
  EXPECT_GE(supplied * 10, front * 8) << supplied << " of " << front;
}

TEST_F(BundledOpening, TheBeachheadsHoldThreePortsAndAreSupplied) {
  for (const auto& [c, r] : {std::pair{10, 11}, {14, 12}, {22, 11}})
    EXPECT_EQ(game.ControlMap(c, r), 1) << c << "," << r;
  const auto [front, supplied] = FrontInSupply(kAllied);
  EXPECT_GE(front, 10);
  EXPECT_EQ(supplied, front);
  // If the AXIS turn changed nothing, the first ALLIED turn opens with
  // enough points for a handful of attacks, but not for every unit.
  game.AlliedSupply = 0;
  AlliedSupplyReport(game, player);
  EXPECT_GE(game.AlliedSupply, 5);
  EXPECT_LE(game.AlliedSupply, 15);
}

}  // namespace
}  // namespace ostrel
