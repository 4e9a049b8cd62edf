// Who the computer was, in the game record: its level and sides at the start
// and each change (the GAME switch during the game), told back by
// --play-record, and a level the program does not have refused there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "support/game_run.h"
#include "play.h"

namespace ostrel {
namespace {

std::string PlayRecord(const test::GameRun& run, int* status) {
  const std::string command = "cd '" + run.Dir().string() + "' && '" OSTREL_BINARY
                              "' --play-record game.rec --dir game >played.txt 2>&1";
  const int raw = std::system(command.c_str());
  *status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  return test::GameRun::Text(run.Dir() / "played.txt");
}

TEST(RecordedComputer, TheLevelAndEachHandOverAreRecordedAndToldBack) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  test::GameRun run("record-computer");
  // The player hands AXIS to the computer (GAME menu) at once, and it plays.
  const std::string script = "key Enter\nwait 0.3\n" + test::play::Menu(2, 4) + "wait 5\n";
  ASSERT_EQ(run.Run(script, "--seed 5 --ai-level easy --record-game game.rec"), 0) << run.Stderr();
  std::vector<std::string> lines = test::GameRun::Lines(run.Dir() / "game.rec");
  ASSERT_GT(lines.size(), 8u);
  EXPECT_EQ(lines[1], "format 2");
  EXPECT_EQ(lines[3], "computer easy none");
  const size_t change = 5;  // right after the start: before the computer's first action
  EXPECT_EQ(lines[change], "computer easy axis");
  EXPECT_EQ(lines[change + 1].rfind("select ", 0), 0u) << lines[change + 1];
  int status = 0;
  std::string played = PlayRecord(run, &status);
  EXPECT_EQ(status, 0) << played;
  EXPECT_NE(played.find("all as recorded;"), std::string::npos) << played;
  EXPECT_NE(played.find("the computer played easy on no side, then easy on the AXIS side"), std::string::npos)
      << played;

  // A level this program has none of: refused, naming the file and line.
  for (const size_t at : {size_t(3), change}) {
    std::vector<std::string> changed = lines;
    changed[at] = "computer expert axis";
    std::ofstream out(run.Dir() / "game.rec", std::ios::trunc);
    for (const std::string& line : changed) out << line << '\n';
    out.close();
    played = PlayRecord(run, &status);
    EXPECT_EQ(status, 1) << played;
    EXPECT_NE(played.find("game.rec: line " + std::to_string(at + 1) +
                          ": the computer's level \"expert\" is none this program has"),
              std::string::npos)
        << played;
  }
}

}  // namespace
}  // namespace ostrel
