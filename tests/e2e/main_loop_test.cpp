// The main loop as a player meets it on the bundled scenario: the scrolling
// keys and their clamp (a redraw only when the view really moved), the
// menu keys, the menu bar's buttons and the Alt key.
#include <gtest/gtest.h>

#include "support/robot.h"

namespace ostrel {
namespace {

using test::Robot;

struct View {
  int x, y, page;
  bool operator==(const View&) const = default;
};
View Now(const Robot& robot) {
  return {robot.screen.ScrollX, robot.screen.ScrollY, robot.DrawnPage()};
}

TEST(MainLoop, ScrollKeysClampAndRedrawOnlyWhenTheViewMoves) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  Robot robot("scroll");
  View before{};
  auto expect = [&](const char* key, auto want) {
    robot.Then([&before, &robot, key](Game&) {
      before = Now(robot);
      return std::string("key ") + key + "\n";
    });
    robot.Then([&before, &robot, key, want](Game&) {
      EXPECT_EQ(Now(robot), want(robot.screen, before)) << "after " << key;
      return std::string();
    });
  };
  auto moved = [](int x, int y) {
    return [x, y](const ScreenState& g, const View& b) {
      const int cx = std::max(0, std::min<int>(x == -1 ? g.MaxScrollX : x, g.MaxScrollX));
      const int cy = std::max(0, std::min<int>(y == -1 ? g.MaxScrollY : y, g.MaxScrollY));
      const bool redraw = cx != b.x || cy != b.y;
      return View{cx, cy, redraw ? 1 - b.page : b.page};
    };
  };
  robot.Then("key Enter\n");
  expect("PgUp", moved(0, 0));      // at the top already: no redraw
  expect("Home", moved(0, 0));
  expect("PgDn", moved(0, 450));
  expect("Down", moved(0, 490));
  expect("Tab", moved(450, 490));
  expect("Right", moved(490, 490));
  expect("End", moved(-1, -1));
  expect("Tab", moved(-1, -1));     // at the right edge already
  expect("ShiftTab", [](const ScreenState& g, const View& b) {
    return View{std::max(0, g.MaxScrollX - 450), g.MaxScrollY, 1 - b.page};
  });
  expect("Left", [](const ScreenState& g, const View& b) {
    return View{std::max(0, g.MaxScrollX - 490), g.MaxScrollY, 1 - b.page};
  });
  expect("Up", [](const ScreenState& g, const View& b) {
    return View{std::max(0, g.MaxScrollX - 490), g.MaxScrollY - 40, 1 - b.page};
  });
  expect("Home", moved(0, 0));
  ASSERT_EQ(robot.Run(), 0);
}

TEST(MainLoop, TheWheelScrollsByTheArrowStepShiftSideways) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  Robot robot("wheel");
  View before{};
  auto expect = [&](const std::string& steps, auto want) {
    robot.Then([&before, &robot, steps](Game&) {
      before = Now(robot);
      return steps;
    });
    robot.Then([&before, &robot, steps, want](Game&) {
      EXPECT_EQ(Now(robot), want(robot.screen, before)) << "after " << steps;
      return std::string();
    });
  };
  // The view from the one before, clamped; a redraw only when it moved.
  auto by = [](int dx, int dy) {
    return [dx, dy](const ScreenState& g, const View& b) {
      const int x = std::max(0, std::min<int>(b.x + dx, g.MaxScrollX));
      const int y = std::max(0, std::min<int>(b.y + dy, g.MaxScrollY));
      return View{x, y, x != b.x || y != b.y ? 1 - b.page : b.page};
    };
  };
  robot.Then("key Enter\nmove 400 300\n");
  expect("wheel 1\n", by(0, 0));  // at the top already: no redraw
  expect("wheel -2\n", by(0, 80));
  expect("wheel 1\n", by(0, -40));
  expect("hold shift\nwheel -3\nrelease shift\n", by(120, 0));  // down = right
  expect("hold shift\nwheel 1\nrelease shift\n", by(-40, 0));
  expect("wheel -100\n", by(0, 4000));  // clamped at the bottom
  expect("hold shift\nwheel -100\nrelease shift\n", by(4000, 0));
  expect("move 700 50\nwheel 100\n", by(0, -4000));  // anywhere on the screen
  ASSERT_EQ(robot.Run(), 0);
}

TEST(MainLoop, AClickOnTheMinimapCentresTheView) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  Robot robot("minimap");
  View before{};
  robot.Then("key Enter\n").Then([&](Game&, const ScreenState& v) {
    before = Now(robot);
    EXPECT_EQ(v.ShowMinimap, -1);
    return std::string("click 740 80\n");
  });
  robot.Then([&](Game& g, const ScreenState& v) {
    // Where the view frame of the minimap now stands: around the click.
    const int left = 790 - 5 * g.MapColumns;
    const int frameX = left + 5 * (v.ScrollX / g.HexColumnWidth);
    const int frameY = 10 + 5 * (v.ScrollY / g.HexRowHeight);
    EXPECT_NE(Now(robot), before);
    // Within a hex of it, unless the view stopped at the map's edge.
    if (v.ScrollX > 0 && v.ScrollX < v.MaxScrollX) {
      EXPECT_NEAR(frameX + 2.5 * v.VisibleColumns, 740, 5.0);
    }
    if (v.ScrollY > 0 && v.ScrollY < v.MaxScrollY) {
      EXPECT_NEAR(frameY + 2.5 * v.VisibleRows, 80, 5.0);
    }
    EXPECT_GT(v.ScrollX, 0);
    EXPECT_GT(v.ScrollY, 0);
    EXPECT_EQ(robot.DrawnPage(), 1 - before.page);  // drawn again
    return std::string("click 641 11\n");
  });
  robot.Then([&](Game&, const ScreenState& v) {
    EXPECT_EQ(v.ScrollX, 0);
    EXPECT_EQ(v.ScrollY, 0);
    return std::string();
  });
  ASSERT_EQ(robot.Run(), 0);
}

TEST(MainLoop, MenuKeysRightClickOnTheBarAndTheAltKey) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  Robot robot("menukeys");
  robot.Then("key Enter\n")
      // A right click on the FILE title opens nothing: the F2 that follows
      // reaches the main loop and asks about the units that have not moved.
      .Then("click 10 8 right\nwait 0.2\nkey F2\nwait 0.2\nkey Enter\n")
      .Then([](Game& g) {
        EXPECT_EQ(g.Phase, 2);  // "CANCEL " kept the Movement phase
        return std::string("key Esc\nwait 0.2\nkey Esc\n");  // quit? CANCEL
      })
      // Alt: the FILE menu opens under (5, 21) and closes at once on CRED.
      .Then("move 600 300\nhold alt\nwait 0.2\nrelease alt\nwait 0.2\nkey Enter\n");
  ASSERT_EQ(robot.Run(), 0);
  const auto log = robot.Log();
  std::vector<std::string> dialogs;
  for (const auto& line : log)
    if (line.rfind("dialog: ", 0) == 0) dialogs.push_back(line.substr(0, line.find('|')));
  ASSERT_EQ(dialogs.size(), 4u);
  EXPECT_EQ(dialogs[0], "dialog:       Invasion of Ostrel 1943  ");
  EXPECT_EQ(dialogs[1], "dialog:  No units have Moved. Are you sure you");
  EXPECT_NE(std::find(log.begin(), log.end(),
                      "dialog:  No units have Moved. Are you sure you| really want to go "
                      "to the next Phase?| => 1 CANCEL "),
            log.end());
  EXPECT_EQ(dialogs[2], "dialog:   Do you want to Quit? ");
  EXPECT_EQ(dialogs[3], "dialog:       Invasion of Ostrel 1943  ");
}

}  // namespace
}  // namespace ostrel
