// The program's command line and exit statuses, run as a player runs it.
#include <gtest/gtest.h>

#include "support/game_run.h"

namespace ostrel {
namespace {

using test::GameRun;

int Shell(const std::string& cmd) {
  const int raw = std::system(cmd.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(CommandLine, HelpVersionAndBadOptions) {
  GameRun run("cli");
  const std::string bin = OSTREL_BINARY;
  const std::string out = (run.Dir() / "out.txt").string();
  EXPECT_EQ(Shell("'" + bin + "' --help >" + out), 0);
  EXPECT_NE(GameRun::Text(out).find("--script FILE"), std::string::npos);
  EXPECT_EQ(Shell("'" + bin + "' --version >" + out), 0);
  EXPECT_EQ(GameRun::Text(out).rfind("ostrel ", 0), 0u);
  EXPECT_EQ(Shell("'" + bin + "' --frobnicate 2>" + out), 2);
  EXPECT_NE(GameRun::Text(out).find("unknown option --frobnicate"), std::string::npos);
  EXPECT_EQ(Shell("'" + bin + "' --seed x 2>" + out), 2);
  EXPECT_EQ(Shell("'" + bin + "' --scale 0 2>" + out), 2);
}

TEST(CommandLine, MalformedScriptLineIsReportedBeforeAnythingRuns) {
  GameRun run("badscript");
  EXPECT_EQ(run.Run("key Enter\n\nclick 10\n"), 2);
  EXPECT_NE(run.Stderr().find("line 3"), std::string::npos) << run.Stderr();
  EXPECT_TRUE(run.Log().empty());
}

TEST(CommandLine, MissingScenarioIsFatal) {
  GameRun run("noscenario");
  std::filesystem::remove_all(run.GameDir());
  std::filesystem::create_directories(run.GameDir());
  EXPECT_EQ(run.Run("key Enter\n"), 1);
  EXPECT_EQ(run.Stderr(), "Can not find ostrel or ..ostrel/ostrel.csv\n");
}

}  // namespace
}  // namespace ostrel
