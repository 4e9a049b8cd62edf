// Reading a game record's head and its computer lines: who the computer was
// is read back strictly, and a record of the format before them still reads.
#include <gtest/gtest.h>

#include <string>

#include "pbem/game_record.h"

namespace ostrel {
namespace {

const std::string kStart = "start 0101\n";
const std::string kAction = "end proceed - -\n";

TEST(GameRecordHead, TheComputerIsReadBackStrictly) {
  const struct {
    std::string text, fault;  // fault "" when read
  } cases[] = {
      {"ostrel game record\nformat 2\nrules 1\ncomputer normal both\n" + kStart + kAction, ""},
      {"ostrel game record\nformat 2\nrules 1\ncomputer hard none\n" + kStart + "computer easy axis\n" + kAction, ""},
      {"ostrel game record\nformat 1\nrules 1\n" + kStart + kAction, ""},
      {"ostrel game record\nformat 2\nrules 1\n" + kStart, "line 4: it is not the \"computer\" line"},
      {"ostrel game record\nformat 2\nrules 1\ncomputer normal\n" + kStart, "line 4: it is not the \"computer\""},
      {"ostrel game record\nformat 2\nrules 1\ncomputer normal AXIS\n" + kStart, "line 4: it is not the \"computer\""},
      {"ostrel game record\nformat 2\nrules 1\ncomputer Hard both\n" + kStart, "line 4: it is not the \"computer\""},
      {"ostrel game record\nformat 2\nrules 1\ncomputer normal both \n" + kStart, "line 4: it is not the \"computer\""},
      {"ostrel game record\nformat 2\nrules 1\ncomputer  both\n" + kStart, "line 4: it is not the \"computer\""},
      {"ostrel game record\nformat 2\nrules 1\ncomputer normal both\n" + kStart + "computer x y\n",
       "line 6: it is not a \"computer\" line"},
      {"ostrel game record\nformat 1\nrules 1\n" + kStart + "computer easy axis\n",
       "line 5: it is not a \"computer\" line"},
      {"ostrel game record\nformat 3\nrules 1\ncomputer normal both\n" + kStart,
       "line 2: it is not a game record of format 1 or 2"},
  };
  for (const auto& c : cases) {
    GameRecord record;
    std::string fault;
    const bool read = DecodeGameRecord(c.text, &record, &fault);
    EXPECT_EQ(read, c.fault.empty()) << c.text << fault;
    // Only the beginning of the fault is compared. For a record that should be read the expected
    // text is empty, which makes this line pass by itself and leaves the verdict to the check
    // above.
    EXPECT_EQ(fault.substr(0, c.fault.size()), c.fault) << c.text;
  }
  GameRecord record;
  std::string fault;
  ASSERT_TRUE(DecodeGameRecord(cases[1].text, &record, &fault)) << fault;
  EXPECT_EQ(record.computer, (ComputerFacts{"hard", "none"}));
  // The three lines are the start, the later computer line and the action. The computer line of
  // the head is not among them; it goes into record.computer.
  ASSERT_EQ(record.lines.size(), 3u);
  ComputerFacts later;
  ASSERT_TRUE(ParseComputerLine(record.lines[1].text, &later));
  EXPECT_EQ(later, (ComputerFacts{"easy", "axis"}));
  EXPECT_EQ(record.lines[1].number, 6);
}

}  // namespace
}  // namespace ostrel
