// The real window in a real X server, driven by real X input events. The
// clicks are planned by a headless run of the same game first (a unit that
// can move and a hex it can reach, both on screen at the start); the mouse
// test scrolls with the wheel and clicks the minimap.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "base/geometry.h"
#include "support/robot.h"

namespace ostrel {
namespace {

using test::Robot;

struct Plan {
  int ux = -1, uy = -1, dx = -1, dy = -1;
};

ScreenPoint Centre(const Game& g, int c, int r) {
  const ScreenPoint p = HexOrigin(g, c, r, 0, 0);
  return {p.x + g.HexColumnWidth / 2, p.y + g.HexRowHeight / 2};
}

bool OnScreen(const ScreenPoint& p) { return PointInRect(p.x, p.y, 40, 140, 730, 540); }

Plan PlanMove() {
  Plan plan;
  int unit = 0;
  Robot robot("smoke-plan");
  robot.Then("key Enter\n").Then([&](Game& g, const ScreenState& v) -> std::string {
    for (int n = 1; n <= g.UnitCount && !unit; ++n) {
      const UnitRecord& u = g.Units[n];
      if (UnitSide(g, n) == g.SideToMove && u.OnMap() && u.MovesLeft > 0 &&
          OnScreen(Centre(g, u.Column, u.Row)) && (g.StackMap(u.Column, u.Row) & 0xFF) == 1)
        unit = n;
    }
    if (!unit) return "";
    const ScreenPoint p = Centre(g, g.Units[unit].Column, g.Units[unit].Row);
    plan.ux = p.x;
    plan.uy = p.y;
    return Robot::ClickUnit(g, v, unit);
  }).Then([&](Game& g, const ScreenState&) -> std::string {
    for (int r = 0; r < g.MapRows && plan.dx < 0; ++r)
      for (int c = 0; c < g.MapColumns && plan.dx < 0; ++c) {
        const UnitRecord& u = g.Units[unit];
        if (g.ReachMap(c, r) < 0 || (c == u.Column && r == u.Row)) continue;
        if (g.TerrainMap(c, r) == kEvacuate) continue;
        const ScreenPoint p = Centre(g, c, r);
        if (OnScreen(p)) plan = {plan.ux, plan.uy, p.x, p.y};
      }
    return "";
  });
  robot.Run(7);
  return plan;
}

// Runs one of the real-window scripts on the run's game folder, with the
// unit to move and where to when given; exit 77 skips the test.
void RunWindowScript(const test::GameRun& run, const std::string& script,
                     std::optional<Plan> plan = std::nullopt) {
  std::string cmd = std::string("'") + OSTREL_TEST_SOURCE_DIR + "/e2e/" + script + "' '" +
                    OSTREL_BINARY + "' '" + run.GameDir().string() + "' '" +
                    (run.Dir() / "x").string() + "'";
  if (plan)
    for (int v : {plan->ux, plan->uy, plan->dx, plan->dy}) {
      cmd += ' ';
      cmd += std::to_string(v);
    }
  cmd += " >'" + (run.Dir() / "out.txt").string() + "' 2>&1";
  const int raw = std::system(cmd.c_str());
  const int status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  const std::string out = test::GameRun::Text(run.Dir() / "out.txt");
  if (status == 77) GTEST_SKIP() << out;
  EXPECT_EQ(status, 0) << out;
}

TEST(RealWindow, MenuMoveNextPhaseAndQuitWithRealInput) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  const Plan plan = PlanMove();
  ASSERT_GE(plan.dx, 0) << "no movable unit on the opening screen";
  test::GameRun run("window");
  RunWindowScript(run, "window_smoke.sh", plan);
}

// Network play in two real windows: a move made with real input in the
// host's window reaches the joining program's window.
TEST(RealWindow, AMoveInTheHostsWindowAppearsInTheJoiningWindow) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  const Plan plan = PlanMove();
  ASSERT_GE(plan.dx, 0) << "no movable unit on the opening screen";
  test::GameRun run("window-net");
  RunWindowScript(run, "window_network.sh", plan);
}

// Real input in the real window, recorded; the recording replayed headless
// gives the same log and the same saved game.
TEST(RealWindow, RecordingReplaysHeadlessToTheSameGame) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  const Plan plan = PlanMove();
  ASSERT_GE(plan.dx, 0) << "no movable unit on the opening screen";
  test::GameRun run("window-record");
  RunWindowScript(run, "window_record.sh", plan);
}

TEST(RealWindow, WheelShiftWheelAndAMinimapClickWithRealInput) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  test::GameRun run("window-mouse");
  RunWindowScript(run, "window_mouse.sh");
}

}  // namespace
}  // namespace ostrel
