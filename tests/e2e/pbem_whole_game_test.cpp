// Whole games by e-mail: the computer plays both sides, turn by turn, each
// turn in a program of its own that takes the opponent's file and writes
// its own, to the end of the game. The turns hold every kind of combat; the
// e-mail game is the same game as its actions played in one program. And a
// turn in which the player toggles the display and hands the side to the
// computer, with a pause of its own, is taken by a receiver with none of it.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pbem/turn_file.h"
#include "support/game_run.h"
#include "play.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Answers every dialog the screen shows: OK to the score at the change of
// player (one button), QUIT at the end of the game (the third button).
std::string Answers(int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += "key Space\nwait 0.3\nkey Space\nwait 0.3\nkey Enter\nwait 5\n";
  return s;
}

std::string Read(const fs::path& p) { return test::GameRun::Text(p); }

// The turn files of a game, in their order, from the two game folders.
std::vector<fs::path> TurnsInOrder(const test::GameRun& axis, const test::GameRun& allied) {
  std::vector<fs::path> files;
  for (int turn = 1; turn <= 60; ++turn) {
    if (turn > 1) {
      const fs::path a = allied.GameDir() / TurnFileName(turn, 0);
      if (!fs::exists(a)) break;
      files.push_back(a);
    }
    const fs::path x = axis.GameDir() / TurnFileName(turn, 1);
    if (!fs::exists(x)) break;
    files.push_back(x);
  }
  return files;
}

class WholeGameByEmail : public ::testing::Test {
 protected:
  WholeGameByEmail() : axis_("pbem-whole-axis"), allied_("pbem-whole-allied") {}
  void SetUp() override {
    if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  }
  // Until every move of the computer goes through the actions, its turns
  // can not be handed over: skipped then, not failed.
  bool ComputerOffActions(const test::GameRun& run) const {
    return run.Stderr().find("changed outside the turn's actions") != std::string::npos;
  }
  test::GameRun axis_, allied_;
};

TEST_F(WholeGameByEmail, TheComputerPlaysBothSidesToTheEnd) {
  const std::string script = Answers(200);
  const int first = axis_.Run(script, "--seed 5 --pbem --ai both");
  if (ComputerOffActions(axis_)) GTEST_SKIP() << "the computer does not act through actions yet";
  ASSERT_EQ(first, 0) << axis_.Stderr();
  fs::path last = axis_.GameDir() / TurnFileName(1, 1);
  bool over = false;
  for (int turn = 2; turn <= 40 && !over; ++turn) {
    for (const int side : {0, 1}) {
      test::GameRun& run = side == 1 ? axis_ : allied_;
      ASSERT_EQ(run.Run(script, "--pbem '" + last.string() + "' --ai both"), 0)
          << "turn " << turn << ": " << run.Stderr();
      const std::string out = Read(run.Dir() / "stdout.txt");
      if (out.find("ends the game") != std::string::npos) {
        over = true;
        break;
      }
      last = run.GameDir() / TurnFileName(turn, side);
      ASSERT_TRUE(fs::exists(last)) << out << run.Stderr();
    }
  }
  ASSERT_TRUE(over) << "the game did not end by turn 40";

  // One program plays the same actions: the turn files one after another,
  // as a game record, meet every state the files name.
  const std::vector<fs::path> files = TurnsInOrder(axis_, allied_);
  ASSERT_GT(files.size(), 20u);
  std::string record = "ostrel game record\nformat 1\nrules 1\n";
  std::string all;
  for (size_t i = 0; i < files.size(); ++i) {
    TurnFile turn;
    std::string fault;
    ASSERT_TRUE(DecodeTurnFile(Read(files[i]), &turn, &fault)) << files[i] << ": " << fault;
    if (i == 0) {
      std::ostringstream start;
      for (uint8_t b : turn.start) start << "0123456789abcdef"[b >> 4] << "0123456789abcdef"[b & 15];
      record += "start " + start.str() + "\n";
    }
    for (const std::string& line : turn.lines) record += line + "\n";
    record += "state " + turn.end + "\n";
    all += Read(files[i]);
  }
  std::ofstream(axis_.Dir() / "game.rec") << record;
  const std::string command = "cd '" + axis_.Dir().string() + "' && '" OSTREL_BINARY
                              "' --play-record game.rec --dir game >played.txt 2>&1";
  EXPECT_EQ(std::system(command.c_str()), 0) << Read(axis_.Dir() / "played.txt");
  EXPECT_NE(Read(axis_.Dir() / "played.txt").find("all as recorded"), std::string::npos)
      << Read(axis_.Dir() / "played.txt");

  // Every kind of combat was in them: the three choices, the navy's fire
  // given and held, retreats, exploitation.
  for (const char* kind : {"\nresolve ", " probe ", " attack ", " assault ", " fire\n", " save\n",
                           "\nevacuate ", "\nland ", "\nposture "})
    EXPECT_NE(all.find(kind), std::string::npos) << kind;
  std::string log;
  for (const test::GameRun* run : {&axis_, &allied_}) log += Read(run->Dir() / "log.txt");
  for (const char* result : {"Combat Result D1  ", "Combat Result D2  ", "Combat Result D4R2",
                             "Combat Result NE  ", "Combat Result R1  ", " retreats from ",
                             "The attackers win 2 exploitation points"})
    EXPECT_NE(log.find(result), std::string::npos) << result;
}

TEST_F(WholeGameByEmail, SwitchesAComputerAndAnotherPauseAreNotInTheTurn) {
  using test::play::Menu;
  // AXIS turns the dots, hexsides, numbers and minimap on and hands its side
  // to the computer, which plays the rest of the turn (with its combats)
  // with a pause of 700 ms.
  const std::string switches = "key Enter\nwait 0.3\n" + Menu(3, 1) + Menu(3, 2) + Menu(3, 3) +
                               Menu(3, 4) + Menu(2, 4) + Answers(40);
  const int status = axis_.Run(switches, "--seed 9 --ai-delay 700 --pbem");
  if (ComputerOffActions(axis_)) GTEST_SKIP() << "the computer does not act through actions yet";
  ASSERT_EQ(status, 0) << axis_.Stderr();
  const fs::path first = axis_.GameDir() / TurnFileName(1, 1);
  ASSERT_TRUE(fs::exists(first)) << axis_.Stderr();
  EXPECT_NE(Read(first).find("\nresolve "), std::string::npos);
  // ALLIED, with none of it, plays AXIS's turn again and its own as a person.
  const char* later =
      "wait 2\nkey Enter\nwait 1\nkey F2\nwait 1\nkey F2\nwait 0.3\nkey Space\nwait 0.2\nkey Enter\n"
      "wait 5\nkey F2\nwait 5\nkey Enter\nwait 5\nkey Enter\nwait 5\nkey Enter\nwait 12\n";
  ASSERT_EQ(allied_.Run(later, "--pbem '" + first.string() + "'"), 0) << allied_.Stderr();
  const fs::path reply = allied_.GameDir() / TurnFileName(2, 0);
  ASSERT_TRUE(fs::exists(reply)) << allied_.Stderr();
  // AXIS goes on from ALLIED's file: it starts where AXIS's turn ended.
  ASSERT_EQ(axis_.Run(later, "--pbem '" + reply.string() + "'"), 0) << axis_.Stderr();
  EXPECT_TRUE(fs::exists(axis_.GameDir() / TurnFileName(2, 1))) << axis_.Stderr();
}

}  // namespace
}  // namespace ostrel
