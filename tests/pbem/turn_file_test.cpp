// The turn file's text: it reads back as written; every fault is refused
// with the file's own line number, even with its check made anew; the name
// of a turn file and what it holds.
#include "pbem/turn_file.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

// Encodes a sample turn file, decodes it and compares the two, then spoils the good text in one
// place at a time and expects the decoder to name the line at fault. The text ends in a check over
// its content, so the spoiled copies get a new check; otherwise they would all fail on the check
// and the later rules would not be reached. File names are tested apart, by building one and
// parsing several.
TurnFile Sample() {
  TurnFile f;
  f.rules = 1;
  f.turn = 2;
  f.side = 0;
  f.follows = std::string(64, 'a');
  f.seed = 77;
  f.seedGiven = true;
  f.start = {1, 2, 0xfe};
  f.lines = {"select 0405 3 plain", "move 3 0506", "end proceed - -", "state " + std::string(64, 'b')};
  f.end = std::string(64, 'c');
  return f;
}

// Changes the first place where the text occurs and makes the check anew, so that the decoder gets
// as far as the changed line. A pattern that is not in the text fails the test here.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return WithFreshCheck(text.replace(at, from.size(), to));
}

// One byte changed, the check left as it was.
std::string Spoiled(std::string text, size_t at) {
  text[at] = 'T';
  return text;
}

TEST(TurnFile, ReadsBackAsWritten) {
  const std::string text = EncodeTurnFile(Sample());
  EXPECT_EQ(text.rfind("ostrel turn file\nformat 2\nrules 1\nturn 2\nside ALLIED\n", 0), 0u) << text;
  TurnFile back;
  std::string fault;
  ASSERT_TRUE(DecodeTurnFile(text, &back, &fault)) << fault;
  // Encoding the decoded file again compares everything that is written, without naming each
  // field.
  EXPECT_EQ(EncodeTurnFile(back), text);
  EXPECT_EQ(back.lines, Sample().lines);
  EXPECT_EQ(back.start, Sample().start);
  // Nine lines come before it: the title, format, rules, turn, side, follows, seed, start and the
  // count of actions.
  EXPECT_EQ(back.firstLine, 10);  // the file's own line of "select ..."
  EXPECT_EQ(TurnFileHash(text).size(), 64u);
}

TEST(TurnFile, FaultsAreRefusedOnTheirOwnLine) {
  const std::string good = EncodeTurnFile(Sample());
  const std::vector<std::pair<std::string, std::string>> cases = {
      {Replace(good, "ostrel turn", "xstrel turn"), "it is not a turn file"},
      {good.substr(0, good.size() - 20), "its last line is not its check"},
      {Spoiled(good, good.find("turn 2")), "its check does not match"},
      {Replace(good, "format 2", "format 1"), "format \"1\"; this program reads format 2"},
      {Replace(good, "rules 1", "rules x"), "line 3: the rules is not 1..999999"},
      {Replace(good, "turn 2", "turn 256"), "line 4: the turn is not 1..255"},
      {Replace(good, "turn 2", "turn 02"), "line 4: the turn is not"},
      {Replace(good, "side ALLIED", "side NEUTRAL"), "line 5: the side is neither"},
      {Replace(good, "follows aaaa", "follows zzzz"), "line 6: \"follows\" names no turn file"},
      {Replace(good, "seed 77 given", "seed 77 taken"), "line 7: the seed is not"},
      {Replace(good, "start 0102fe", "start 0102f"), "line 8: the start is not a game state"},
      {Replace(good, "actions 4", "actions 3"), "line 13: is not its \"end\" line"},
      {Replace(good, "actions 4", "actions 5"), "line 14: \"end ccc"},
      {Replace(good, "move 3 0506", "move 3 0506 now"), "line 11: \"move 3 0506 now\" is no action"},
      {Replace(good, "move 3 0506", "\x1b[2Jmove"), "line 11: \"\\x1b[2Jmove\" is no action"},
      {Replace(good, "state bbbb", "state bbb"), "line 13: the state line names no state"},
      {Replace(good, "end cccc", "end cccz"), "line 14: the end names no state"},
      {Replace(good, "end " + std::string(64, 'c') + "\n", "end " + std::string(64, 'c') + "\nmore\n"),
       "line 15: more follows the end line"},
  };
  for (const auto& [text, fault] : cases) {
    TurnFile out = Sample();
    // The sample's own turn is 2, so a 9 that is still there afterwards shows that the decoder
    // left the output alone.
    out.turn = 9;
    std::string why;
    EXPECT_FALSE(DecodeTurnFile(text, &out, &why)) << fault;
    EXPECT_NE(why.find(fault), std::string::npos) << fault << " | " << why;
    EXPECT_EQ(out.turn, 9);  // nothing taken from a refused file
  }
}

TEST(TurnFile, NamesAreReadBack) {
  int turn = 0, side = -1;
  ASSERT_TRUE(ParseTurnFileName(TurnFileName(12, 0), &turn, &side));
  EXPECT_EQ(turn, 12);
  EXPECT_EQ(side, 0);
  ASSERT_TRUE(ParseTurnFileName("ostrel-3-AXIS.turn", &turn, &side));
  EXPECT_EQ(side, 1);
  // The whole name must match: a missing or unreadable number fails, and so does anything added
  // before or after the ending.
  for (const char* other : {"damaged.turn", "ostrel-1-AXIS(1).turn", "ostrel--AXIS.turn",
                            "ostrel-x-ALLIED.turn", "ostrel-1-AXIS.turn.txt"})
    EXPECT_FALSE(ParseTurnFileName(other, &turn, &side)) << other;
}

}  // namespace
}  // namespace ostrel
