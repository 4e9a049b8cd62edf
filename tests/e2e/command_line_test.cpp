// The program's command line and exit statuses, run as a player runs it.
#include <gtest/gtest.h>

#include "support/game_run.h"

namespace ostrel {
namespace {

using test::GameRun;

// std::system returns a wait status, not the exit code, so it has to be unpacked. A program ended
// by a signal gives -1, which matches none of the expected statuses.
int Shell(const std::string& cmd) {
  const int raw = std::system(cmd.c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

TEST(CommandLine, HelpVersionAndBadOptions) {
  GameRun run("cli");
  const std::string bin = OSTREL_BINARY;
  // Each redirection truncates this file, so a check reads the output of the latest run alone.
  // Help and version are caught from standard output, errors from standard error.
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

// Options that do not go together, and values that are missing or out of
// range: each refused with a line naming the fault, exit status 2, before
// anything runs.
TEST(CommandLine, OptionsThatDoNotGoTogetherAreRefused) {
  GameRun run("cli-pairs");
  const std::string bin = OSTREL_BINARY;
  const std::string err = (run.Dir() / "err.txt").string();
  // Each row holds the options and a piece of the expected message. In the last one, three games
  // from seed 4294967294 would use ...294, ...295 and ...296, and the third no longer fits in 32
  // bits.
  const struct {
    const char* options;
    const char* says;
  } cases[] = {
      {"--selfplay 2 --script s.txt", "ostrel: --selfplay plays its games alone, with no window and no "
                                      "input: it takes no --script"},
      {"--selfplay 2 --record r.rec", "it takes no --record"},
      {"--replay r.rec --selfplay 2", "it takes no --replay"},
      {"--selfplay 2 --pbem", "it takes no --pbem"},
      {"--selfplay 2 --ai both", "it takes no --ai"},
      {"--selfplay 2 --ai-kind random", "it takes no --ai-kind"},
      {"--selfplay 2 --ai-delay 0", "it takes no --ai-delay"},
      {"--axis pass", "--axis is for self-play only: it needs --selfplay N"},
      {"--allied random --ai allied", "--allied is for self-play only"},
      {"--turns 5", "--turns is for self-play only"},
      {"--selfplay --dir game", "--selfplay needs a value"},
      {"--seed --selfplay 2", "--seed needs a value"},
      {"--seed 4294967296", "--seed needs a whole number from 0 to 4294967295, not 4294967296"},
      {"--selfplay 3 --seed 4294967294",
       "--seed 4294967294 with --selfplay 3 needs seeds up to 4294967296, past the largest, "
       "4294967295"},
  };
  for (const auto& c : cases) {
    // The options stand outside the quotes so that the shell splits them into separate arguments;
    // the program's path is quoted because it may contain spaces.
    EXPECT_EQ(Shell("'" + bin + "' " + c.options + " 2>" + err + " >/dev/null"), 2) << c.options;
    EXPECT_NE(GameRun::Text(err).find(c.says), std::string::npos)
        << c.options << ": " << GameRun::Text(err);
  }
}

TEST(CommandLine, MalformedScriptLineIsReportedBeforeAnythingRuns) {
  GameRun run("badscript");
  EXPECT_EQ(run.Run("key Enter\n\nclick 10\n"), 2);
  EXPECT_NE(run.Stderr().find("line 3"), std::string::npos) << run.Stderr();
  // An empty log shows that the key press on the valid first line was not carried out either.
  EXPECT_TRUE(run.Log().empty());
}

TEST(CommandLine, MissingScenarioIsFatal) {
  GameRun run("noscenario");
  // The folder is emptied but made again, so that the failure is a missing scenario and not a
  // missing folder.
  std::filesystem::remove_all(run.GameDir());
  std::filesystem::create_directories(run.GameDir());
  EXPECT_EQ(run.Run("key Enter\n"), 1);
  // The message it always gave, then where it looked (with --dir: there
  // only) and how to point it at a scenario.
  const std::string here = std::filesystem::canonical(run.GameDir()).string();
  // The whole text is compared, so the folder must appear in its canonical form, with symbolic
  // links resolved.
  EXPECT_EQ(run.Stderr(),
            "Can not find ostrel or ..ostrel/ostrel.csv\n"
            "Looked for ostrel.csv and ostrel/ostrel.csv in " + here +
                "; start it with --dir FOLDER, the folder that holds ostrel.csv or "
                "ostrel/ostrel.csv (ostrel --help)\n");
}

}  // namespace
}  // namespace ostrel
