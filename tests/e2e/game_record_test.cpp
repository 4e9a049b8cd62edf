// Game records of games that ended as players end them: QUIT at the end of
// the game, and the program ending while an end of phase asks something
// (the input used up). The record holds every action carried out, and
// --play-record plays it through every state it names to where it ends.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/game_run.h"

namespace ostrel {
namespace {

// Each dialog answered: OK to the score at the change of player, QUIT (the
// third button) at the end of the game.
std::string Answers(int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += "key Space\nwait 0.3\nkey Space\nwait 0.3\nkey Enter\nwait 5\n";
  return s;
}

// AXIS turn 1 proceeds without a move; the computer plays ALLIED's turn 2,
// whose end asks AXIS to take note of the score, and the input ends there.
const char* const kEndsInTheScore =
    "key Enter\nwait 0.3\nkey F2\nwait 0.3\nkey Space\nwait 0.2\nkey Enter\nwait 5\nkey F2\n"
    "wait 5\nkey Enter\nwait 5\nkey Enter\nwait 5\nkey Enter\nwait 600\n";
// AXIS's NEXT with no unit moved asks whether to go on; the input ends there.
const char* const kEndsInAQuestion = "key Enter\nwait 0.3\nkey F2\nwait 0.5\n";

struct RecordCase {
  const char* name;
  const char* options;
  std::string script;
  const char* lastAction;  // the record's last action line starts so
  const char* standsIn;    // what --play-record says of where the game stands
};

TEST(GameRecord, EndsAsTheGameDidAndPlaysAgainToTheSameState) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  const std::vector<RecordCase> cases = {
      // The answers keep a fixed cadence: the end of this seed's game comes
      // with the three of them still to come.
      {"quit", "--seed 6 --ai both", Answers(200), "end proceed nohotseat quit",
       "the game stands in turn "},
      {"score", "--seed 5 --ai allied", kEndsInTheScore, "move ",
       "the game stands in turn 2, phase 4"},
      {"question", "--seed 5", kEndsInAQuestion, "ostrel game record",
       "the game stands in turn 1, phase 2"},
  };
  for (const RecordCase& c : cases) {
    SCOPED_TRACE(c.name);
    test::GameRun run(std::string("record-") + c.name);
    ASSERT_EQ(run.Run(c.script, std::string(c.options) + " --record-game game.rec"), 0) << run.Stderr();
    const std::vector<std::string> lines = test::GameRun::Lines(run.Dir() / "game.rec");
    ASSERT_GT(lines.size(), 4u);
    // One start: the game never left its actions, and an action the
    // program ended inside is not in it.
    int starts = 0;
    std::string lastAction;
    for (const std::string& line : lines) {
      starts += line.rfind("start ", 0) == 0;
      if (line.rfind("state ", 0) != 0 && line.rfind("start ", 0) != 0 &&
          line.rfind("format ", 0) != 0 && line.rfind("rules ", 0) != 0 &&
          line.rfind("computer ", 0) != 0)
        lastAction = line;
    }
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(lastAction.rfind(c.lastAction, 0), 0u) << lastAction;
    EXPECT_EQ(lines.back().rfind("state ", 0), 0u);

    const std::string command = "cd '" + run.Dir().string() + "' && '" OSTREL_BINARY
                                "' --play-record game.rec --dir game >played.txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0);
    const std::string played = test::GameRun::Text(run.Dir() / "played.txt");
    EXPECT_NE(played.find("all as recorded; " + std::string(c.standsIn)), std::string::npos) << played;
  }
}

}  // namespace
}  // namespace ostrel
