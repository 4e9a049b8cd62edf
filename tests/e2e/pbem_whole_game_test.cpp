// Whole games by e-mail: the computer plays both sides, turn by turn, each
// turn in a program of its own that takes the opponent's file and writes
// its own, to the end of the game; and that game is the very game the
// computer plays against itself in one program from the same seed: the same
// actions, the same states, the same log. The turns hold every kind of
// combat. And a turn in which the player toggles the display and hands the
// side to the computer, with a pause of its own, is taken by a receiver with
// none of it.
#include <algorithm>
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

std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The end-of-game question is the person's, not the computer's: its answer
// (an end of phase's last word, the dialog's button) is left out.
bool EndOfGame(const std::string& line) {
  return line.rfind("end ", 0) == 0 && line.substr(line.rfind(' ')) != " -";
}
bool EndOfGameDialog(const std::string& line) {
  return line.rfind("dialog:  Victory Point Total ", 0) == 0 && line.find(" => 1 ") == std::string::npos;
}
std::string WithoutAnswer(const std::string& line) {
  if (EndOfGame(line)) return line.substr(0, line.rfind(' ')) + " <answer>";
  if (EndOfGameDialog(line)) return line.substr(0, line.rfind(" => ")) + " <answer>";
  return line;
}

// The lines up to the end of the game's question and the line after it
// (the state it ended in), or up to the question's dialog for a log.
std::vector<std::string> ToTheEnd(const std::vector<std::string>& lines, bool log) {
  std::vector<std::string> out;
  for (size_t i = 0; i < lines.size(); ++i) {
    out.push_back(WithoutAnswer(lines[i]));
    if (log ? EndOfGameDialog(lines[i]) : EndOfGame(lines[i])) {
      if (!log && i + 1 < lines.size()) out.push_back(lines[i + 1]);
      break;
    }
  }
  return out;
}

// Where two lists of lines part first ("" when they are the same).
std::string Difference(const std::vector<std::string>& got, const std::vector<std::string>& want) {
  for (size_t i = 0; i < std::max(got.size(), want.size()); ++i) {
    const std::string a = i < got.size() ? got[i] : "(none)", b = i < want.size() ? want[i] : "(none)";
    if (a != b) return "line " + std::to_string(i) + " of " + std::to_string(want.size()) + ": " + a + " | " + b;
  }
  return "";
}

// What one program of an e-mail game logs of its own turn: after the
// opponent's turn played again ("Your turn"; from the credits on in the
// game's first program), until the turn file is written.
std::vector<std::string> OwnTurnLog(const std::vector<std::string>& run, bool first) {
  std::vector<std::string> out;
  bool own = first;
  for (size_t i = first ? 1 : 0; i < run.size(); ++i) {
    if (run[i].rfind("message: Turn file ", 0) == 0) break;
    if (own) out.push_back(run[i]);
    own = own || run[i].rfind("message: Your turn, ", 0) == 0;
  }
  return out;
}

class WholeGameByEmail : public ::testing::Test {
 protected:
  WholeGameByEmail() : axis_("pbem-whole-axis"), allied_("pbem-whole-allied"), one_("pbem-whole-one") {}
  void SetUp() override {
    if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  }
  // Runs one turn's program and keeps what it added to its side's log.
  int Turn(test::GameRun& run, const std::string& script, const std::string& options) {
    const size_t before = Read(run.Dir() / "log.txt").size();
    const int status = run.Run(script, options);
    runLogs_.push_back(Split(Read(run.Dir() / "log.txt").substr(before)));
    return status;
  }
  test::GameRun axis_, allied_, one_;
  std::vector<std::vector<std::string>> runLogs_;  // each program's, in turn order
};

TEST_F(WholeGameByEmail, TheComputerPlaysBothSidesToTheEndAsInOneProgram) {
  const std::string script = Answers(200);
  // The e-mail game: every turn a fresh program, as a player's would be.
  ASSERT_EQ(Turn(axis_, script, "--seed 5 --pbem --ai both"), 0) << axis_.Stderr();
  std::vector<fs::path> files{axis_.GameDir() / TurnFileName(1, 1)};
  bool over = false;
  for (int turn = 2; turn <= 40 && !over; ++turn) {
    for (const int side : {0, 1}) {
      test::GameRun& run = side == 1 ? axis_ : allied_;
      ASSERT_EQ(Turn(run, script, "--pbem '" + files.back().string() + "' --ai both"), 0)
          << "turn " << turn << ": " << run.Stderr();
      const std::string out = Read(run.Dir() / "stdout.txt");
      if (out.find("ends the game") != std::string::npos) {
        over = true;
        break;
      }
      files.push_back(run.GameDir() / TurnFileName(turn, side));
      ASSERT_TRUE(fs::exists(files.back())) << out << run.Stderr();
      // The computer's memory stays with the player: never in the turn file.
      EXPECT_TRUE(fs::exists(run.GameDir() / (files.back().stem().string() + ".memory")));
      EXPECT_EQ(Read(files.back()).find("memory"), std::string::npos);
      EXPECT_EQ(run.Stderr(), "") << "turn " << turn;
    }
  }
  ASSERT_TRUE(over) << "the game did not end by turn 40";
  ASSERT_GT(files.size(), 20u);

  // The same seeded game in one program.
  ASSERT_EQ(one_.Run(script, "--seed 5 --ai both --record-game one.rec"), 0) << one_.Stderr();
  std::vector<std::string> record = Split(Read(one_.Dir() / "one.rec"));
  ASSERT_GT(record.size(), 5u);
  EXPECT_EQ(record[3], "computer normal both");
  ASSERT_EQ(record[4].rfind("start ", 0), 0u);
  record.erase(record.begin(), record.begin() + 5);

  // The actions and the states after each phase, turn file by turn file.
  std::vector<std::string> mailed;
  std::string all;
  for (const fs::path& f : files) {
    TurnFile turn;
    std::string fault;
    ASSERT_TRUE(DecodeTurnFile(Read(f), &turn, &fault)) << f << ": " << fault;
    mailed.insert(mailed.end(), turn.lines.begin(), turn.lines.end());
    all += Read(f);
  }
  const std::vector<std::string> played = ToTheEnd(record, false), sent = ToTheEnd(mailed, false);
  ASSERT_TRUE(EndOfGame(mailed[mailed.size() - 2])) << mailed[mailed.size() - 2];
  ASSERT_GT(played.size(), 1000u);
  EXPECT_EQ(Difference(sent, played), "");
  // The final state: the same bytes (their SHA-256, as the last file names it).
  TurnFile last;
  std::string fault;
  ASSERT_TRUE(DecodeTurnFile(Read(files.back()), &last, &fault)) << fault;
  EXPECT_EQ("state " + last.end, played.back());

  // The log: every program's own turn, one after another, is the log of the
  // one program.
  std::vector<std::string> mailedLog;
  for (size_t i = 0; i < runLogs_.size(); ++i) {
    const std::vector<std::string> own = OwnTurnLog(runLogs_[i], i == 0);
    mailedLog.insert(mailedLog.end(), own.begin(), own.end());
  }
  std::vector<std::string> oneLog = Split(Read(one_.Dir() / "log.txt"));
  ASSERT_FALSE(oneLog.empty());
  oneLog.erase(oneLog.begin());  // the credits
  const std::vector<std::string> oneToTheEnd = ToTheEnd(oneLog, true);
  ASSERT_TRUE(EndOfGameDialog(oneLog[oneToTheEnd.size() - 1]));
  EXPECT_EQ(Difference(ToTheEnd(mailedLog, true), oneToTheEnd), "");

  // Every kind of combat was in them: the three choices, the navy's fire
  // given and held, retreats, exploitation.
  for (const char* kind : {"\nresolve ", " probe ", " attack ", " assault ", " fire\n", " save\n",
                           "\nevacuate ", "\nland ", "\nposture "})
    EXPECT_NE(all.find(kind), std::string::npos) << kind;
  std::string log;
  for (const std::string& line : oneToTheEnd) log += line + "\n";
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
