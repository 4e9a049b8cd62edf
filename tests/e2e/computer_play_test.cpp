// A side played by the computer in the running program: its actions one at
// a time in the main loop while the person scrolls and opens menus, the
// GAME menu's switches handing a side over and taking it back mid-turn, no
// hand-over screen, and saved games that do not know about any of it.
#include <gtest/gtest.h>

#include <set>

#include "e2e/play.h"
#include "platform/types.h"
#include "support/kit_fixture.h"

namespace ostrel {
namespace {

using test::Robot;
using namespace test::play;

// GAME menu items of the two switches and of the computer's level.
constexpr int kAxisSwitch = 4, kAlliedSwitch = 5, kLevelItem = 6;

long ComputerLines(const Robot& robot) { return Count(robot.Log(), "ai: "); }

// The level in brackets at the end of the computer's log lines from the
// `from`-th on ("" when none).
std::set<std::string> LevelsLogged(const Robot& robot, long from) {
  std::set<std::string> levels;
  long n = 0;
  for (const std::string& line : robot.Log()) {
    if (line.find("ai: ") == std::string::npos || n++ < from) continue;
    const size_t open = line.rfind('['), close = line.rfind(']');
    if (open != std::string::npos && close > open) levels.insert(line.substr(open + 1, close - open - 1));
  }
  return levels;
}

// The GAME menu's level item: one click a step (normal, hard, easy), the
// computer playing at the new level from its next action, the menu
// showing it.
TEST(ComputerPlay, TheLevelIsChangedInTheGameMenu) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  Robot robot("computer-level");
  robot.aiDelayMs = 200;  // its turn lasts through the clicks
  auto seen = std::make_shared<long>(0);
  robot.Then(Start())
      .Then([](Game&, const ScreenState& v) {
        EXPECT_EQ(v.MenuLabels[2][kLevelItem], "Level normal");
        EXPECT_EQ(v.MenuCodes[2][kLevelItem], "AILV");
        return Menu(2, kAxisSwitch) + "wait 1\n";
      })
      .Then([&robot, seen](Game& g, const ScreenState& v) {
        EXPECT_TRUE(v.ComputerPlays[kAxis]);
        EXPECT_EQ(g.SideToMove, kAxis);
        EXPECT_EQ(LevelsLogged(robot, 0), std::set<std::string>{"normal"});
        *seen = ComputerLines(robot);
        return Menu(2, kLevelItem) + "wait 1\n";
      })
      .Then([&robot, seen](Game&, const ScreenState& v) {
        EXPECT_EQ(v.ComputerLevel, "hard");
        EXPECT_EQ(v.MenuLabels[2][kLevelItem], "Level   hard");
        EXPECT_EQ(LevelsLogged(robot, *seen), std::set<std::string>{"hard"});
        *seen = ComputerLines(robot);
        // The menu opened for a look and closed on its title, choosing nothing.
        return "click 100 5\n" + std::string(kBeat) + "shot level.bmp\nclick 100 5\n" + kBeat +
               Menu(2, kLevelItem) + "wait 1\n";
      })
      .Then([&robot, seen](Game&, const ScreenState& v) {
        EXPECT_EQ(v.ComputerLevel, "easy");
        EXPECT_EQ(v.MenuLabels[2][kLevelItem], "Level   easy");
        EXPECT_GT(ComputerLines(robot), *seen);
        const std::set<std::string> levels = LevelsLogged(robot, *seen);
        EXPECT_TRUE(levels.count("easy")) << "the easy level never played";
        return Menu(2, kLevelItem) + "wait 1\n";
      })
      .Then([](Game&, const ScreenState& v) {
        EXPECT_EQ(v.ComputerLevel, "normal");
        EXPECT_EQ(v.MenuLabels[2][kLevelItem], "Level normal");
        return std::string();
      });
  ASSERT_EQ(robot.Run(), 0);
  // The open GAME menu shows the level's item in the screenshot.
  const Page menu = LoadShot(robot, "level.bmp");
  int lit = 0;
  for (int x = 82; x < 170; x += 2) lit += menu.At(x, 104) != menu.At(82, 100);
  EXPECT_GT(lit, 3) << "no label drawn in the level's row";
}

TEST(ComputerPlay, ActsWhileThePersonScrollsOpensMenusAndTakesTheSideBack) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  Robot robot("computer-watch");
  robot.aiKind = "random";
  robot.aiDelayMs = 200;
  auto seen = std::make_shared<long>(0);
  robot.Then(Start())
      .Then([](Game&, const ScreenState& v) {
        EXPECT_EQ(v.MenuLabels[2][kAxisSwitch], "AXIS:  Human");
        EXPECT_EQ(v.MenuLabels[2][kAlliedSwitch], "ALLIED:Human");
        EXPECT_EQ(v.MenuCodes[2][kAxisSwitch], "AIAX");
        EXPECT_EQ(v.MenuCodes[2][kAlliedSwitch], "AIAL");
        return Menu(2, kAxisSwitch) + "wait 1\n";
      })
      .Then([&robot, seen](Game& g, const ScreenState& v) {
        EXPECT_TRUE(v.ComputerPlays[kAxis]);
        EXPECT_EQ(v.MenuLabels[2][kAxisSwitch], "AXIS:  Comp.");
        EXPECT_EQ(v.ViewingSide, kAllied);
        *seen = ComputerLines(robot);
        EXPECT_GT(*seen, 0);
        EXPECT_EQ(g.Phase, kPhaseMovement);
        // The person scrolls and looks into a menu meanwhile.
        return Keys({"Right", "Right", "Down"}) + "click 100 5\n" + kBeat + "shot menu.bmp\n" +
               Keys({"Esc"});
      })
      .Then([&robot, seen](Game& g, const ScreenState& v) {
        EXPECT_GT(v.ScrollX, 0);
        EXPECT_GT(v.ScrollY, 0);
        EXPECT_GT(ComputerLines(robot), *seen);
        EXPECT_EQ(g.SideToMove, kAxis);
        EXPECT_EQ(g.Phase, kPhaseMovement);
        return Menu(2, kAxisSwitch);  // taken back in the middle of its Movement phase
      })
      .Then([&robot, seen](Game&, const ScreenState& v) {
        EXPECT_FALSE(v.ComputerPlays[kAxis]);
        EXPECT_EQ(v.MenuLabels[2][kAxisSwitch], "AXIS:  Human");
        EXPECT_EQ(v.ViewingSide, -1);
        *seen = ComputerLines(robot);
        return std::string("wait 3\n");
      })
      .Then([&robot, seen](Game& g) {
        EXPECT_EQ(ComputerLines(robot), *seen) << "the computer went on after the side was taken back";
        EXPECT_EQ(g.SideToMove, kAxis);
        EXPECT_EQ(g.Phase, kPhaseMovement);
        return Menu(2, kAxisSwitch) + "wait 1\n";  // and handed over again
      })
      .Then([&robot, seen](Game&, const ScreenState& v) {
        EXPECT_TRUE(v.ComputerPlays[kAxis]);
        EXPECT_GT(ComputerLines(robot), *seen);
        return std::string();
      });
  ASSERT_EQ(robot.Run(), 0);
  // The GAME menu was open under the computer's turn (it is drawn where
  // the screen is black otherwise).
  const Page menu = LoadShot(robot, "menu.bmp");
  int lit = 0;
  for (int y = 20; y < 92; y += 4)
    for (int x = 84; x < 160; x += 4) lit += menu.At(x, y) != 0;
  EXPECT_GT(lit, 100);
  for (const std::string& line : Lines(robot.Log(), "ai: "))
    EXPECT_EQ(line.rfind("ai: AXIS ", 0), 0u) << line;
}

TEST(ComputerPlay, NoHandOverScreenAgainstTheComputer) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  Robot robot("computer-hotseat");
  robot.aiKind = "pass";
  robot.Then(Start() + Menu(1, 3) + Menu(2, kAxisSwitch) + "wait 1\n")  // hotseat on, AXIS computer
      .Then([](Game& g) {
        // The computer ended the AXIS turn; the person reads the supply
        // report and the score. No hotseat question: it is for two people.
        EXPECT_EQ(g.SideToMove, kAllied);
        EXPECT_EQ(g.Hotseat, -1);
        return Keys({"Enter"}) + "shot score.bmp\n" + Keys({"Enter"});
      })
      .Then([](Game& g) {
        EXPECT_EQ(g.Hotseat, -1);
        EXPECT_EQ(g.SideToMove, kAllied);
        return std::string("shot allied.bmp\n");
      });
  ASSERT_EQ(robot.Run(), 0);
  const auto log = robot.Log();
  EXPECT_TRUE(InOrder(log, {"ai: AXIS next phase", "dialog:  Victory Point Total "}));
  EXPECT_EQ(Count(log, "dialog:  Turn on two player Hotseat mode?"), 0);
  // The map stays under the score report: no blank hand-over screen.
  const Page score = LoadShot(robot, "score.bmp");
  int lit = 0;
  for (int y = 120; y < 560; y += 7)
    for (int x = 20; x < 120; x += 5) lit += score.At(x, y) != 0;
  EXPECT_GT(lit, 100);
}

// The ALLIED side's units, seen by the AXIS person during the computer's
// turn, are drawn as the rules hide an enemy: no unit's full counter, no
// reach, no selected-unit panel.
TEST(ComputerPlay, TheComputersMovesShowNothingHidden) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  Robot robot("computer-hidden");
  robot.aiKind = "random";
  robot.aiDelayMs = 50;
  auto checks = std::make_shared<int>(0);
  robot.Then(Start() + Menu(2, kAlliedSwitch) + Keys({"F2", "Space", "Enter"}) + Keys({"F2"}));
  // The ALLIED turn: each stage looks at one moment of it.
  for (int i = 0; i < 12; ++i) {
    robot.Then([checks](Game& g) {
      if (g.SideToMove == kAllied && g.Phase == kPhaseMovement && g.SelectedUnit > 0) {
        ++*checks;
        return std::string("shot watch.bmp\n");
      }
      return std::string(Keys({"Enter"}));  // the questions of the turn change
    });
    robot.Then([checks](Game& g, const ScreenState& v) {
      EXPECT_EQ(ShownSide(g, v), kAxis);
      return std::string("wait 0.05\n");
    });
  }
  ASSERT_EQ(robot.Run(), 0);
  ASSERT_GT(*checks, 0) << "never caught the computer with a unit selected";
  // The selected-unit panel says nothing of the ALLIED unit.
  const std::vector<std::string> log = robot.Log();
  const Page watch = LoadShot(robot, "watch.bmp");
  // "No Unit Selected" is drawn in colour 3 at (220, 24); a selected unit's
  // counter would fill (170..214, 24..70) with its face colour.
  int face = 0;
  for (int y = 28; y < 66; y += 2)
    for (int x = 172; x < 212; x += 2) face += watch.At(x, y) >= 190 && watch.At(x, y) <= 200;
  EXPECT_EQ(face, 0);
}

// The computer player ("ai") plays a whole ALLIED turn in the window,
// answering its own questions, and hands the game back to the person.
TEST(ComputerPlay, TheComputerPlaysAWholeTurnAndHandsBack) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  Robot robot("computer-turn");
  robot.Then(Start() + Menu(2, kAlliedSwitch) + Keys({"F2", "Space", "Enter", "F2"}) +
             "wait 4\n" + Keys({"Esc", "Enter"}));  // supply report, no hotseat, the score
  auto back = std::make_shared<bool>(false);
  for (int i = 0; i < 40; ++i) {
    robot.Then([back](Game& g) {
      if (g.SideToMove == kAxis && g.Turn == 2) *back = true;
      // Combat results stay 3 s; the score report at the turn's end waits for OK.
      return *back ? std::string() : std::string("wait 3\nkey Enter\n");
    });
  }
  ASSERT_EQ(robot.Run(), 0);
  EXPECT_TRUE(*back) << "the computer's turn did not end";
  const auto log = robot.Log();
  EXPECT_GT(Count(log, "ai: ALLIED move "), 5);
  EXPECT_GT(Count(log, "ai: ALLIED resolve "), 0);
  EXPECT_EQ(Count(log, "ai: AXIS "), 0);
  EXPECT_TRUE(InOrder(log, {"ai: ALLIED land ", "ai: ALLIED move ", "ai: ALLIED resolve ",
                            "ai: ALLIED next phase", "dialog:  Victory Point Total "}));
  // The game log has the computer's actions in a player's words, one line
  // each, and a line per combat with its hex, odds and result.
  EXPECT_EQ(Count(log, "action: ALLIED moves "), Count(log, "ai: ALLIED move "));
  EXPECT_GT(Count(log, "action: ALLIED lands "), 0);
  EXPECT_GT(Count(log, "action: ALLIED ends the Movement phase"), 0);
  long combats = 0;
  for (const std::string& line : Lines(log, "action: ALLIED ")) {
    const bool combat = line.find(" attacks ") != std::string::npos ||
                        line.find(" probes ") != std::string::npos ||
                        line.find(" assaults ") != std::string::npos;
    if (!combat) continue;
    ++combats;
    EXPECT_NE(line.find(" at "), std::string::npos) << line;  // the odds and the result
    EXPECT_NE(line.find(": "), std::string::npos) << line;
  }
  EXPECT_EQ(combats, Count(log, "ai: ALLIED resolve "));
  EXPECT_EQ(Count(log, "action: AXIS "), 0);  // the person's own actions are not told
}

// While the computer acts, the view follows it: it scrolls to its actions,
// unless Options' Follow is switched off.
TEST(ComputerPlay, TheViewFollowsTheComputer) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  std::set<std::pair<int, int>> views[2];
  for (int follow = 0; follow < 2; ++follow) {
    Robot robot(follow ? "follow-on" : "follow-off");
    std::string start = Start() + Menu(2, kAlliedSwitch);
    if (!follow) start += Menu(3, 6);  // Follow  =OFF
    robot.Then(start + Keys({"F2", "Space", "Enter", "F2"}) + "wait 4\n" + Keys({"Esc", "Enter"}));
    auto seen = std::make_shared<std::set<std::pair<int, int>>>();
    for (int i = 0; i < 30; ++i) {
      robot.Then([seen](Game& g, const ScreenState& v) {
        if (g.SideToMove == kAllied) seen->insert({v.ScrollX, v.ScrollY});
        return std::string("wait 1\nkey Enter\n");
      });
    }
    ASSERT_EQ(robot.Run(), 0);
    views[follow] = *seen;
  }
  ASSERT_EQ(views[0].size(), 1u);  // switched off: the view stays where the person left it
  EXPECT_EQ(views[1].count(*views[0].begin()), 0u);  // on: it went where the computer acted
}

TEST(ComputerPlay, TheSavedGameIsTheSameWithAndWithoutTheSwitches) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  std::string saved[2];
  for (int withSwitches = 0; withSwitches < 2; ++withSwitches) {
    Robot robot(withSwitches ? "save-switches" : "save-plain");
    robot.screen.ComputerPlays[kAllied] = withSwitches;  // not its turn: AXIS moves first
    UpdateViewingSide(robot.screen);
    robot.aiKind = "pass";
    robot.Then(Start() + Keys({"F7", "Enter"}));
    ASSERT_EQ(robot.Run(), 0);
    saved[withSwitches] = test::GameRun::Text(robot.Dir() / "game" / "ostrel" / "ostrel.sav");
  }
  ASSERT_FALSE(saved[0].empty());
  EXPECT_EQ(saved[0], saved[1]);
}

}  // namespace
}  // namespace ostrel
