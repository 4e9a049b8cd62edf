// The network game's record: written and read back, a line cut short by a
// program that stopped left out, and damaged records refused with the line.
#include <gtest/gtest.h>

#include "net/net_record.h"

namespace ostrel {
namespace {

// Encodes a record of seed, host side and actions, decodes the text again and compares fields and
// hashes, then gives the decoder damaged texts. A last line without its newline is dropped and the
// rest is kept, whereas a complete line that breaks the format refuses the whole record with its
// line number.
TEST(NetRecord, ReadsBackWhatItWritesAndLeavesOutALineCutShort) {
  const NetRecord record{4294967295u, 0, {"select 1210 - plain", "move 12 1310", "end - - -"}};
  const std::string text = EncodeNetRecord(record);
  // The first 46 characters stop just inside the side's name, which is enough to show that side 0
  // is written as allied.
  EXPECT_EQ(text.substr(0, 46), "ostrel network game 1\nseed 4294967295\nhost all");
  std::string error;
  auto back = DecodeNetRecord(text, error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->actions, record.actions);
  EXPECT_EQ(back->seed, record.seed);
  EXPECT_EQ(back->hostSide, 0);
  EXPECT_EQ(back->Hash(), record.Hash());
  EXPECT_NE(record.Hash(2), record.Hash());
  // The added text has no newline at its end, so it counts as cut short and the three whole
  // actions remain.
  back = DecodeNetRecord(text + "move 12 14", error);
  ASSERT_TRUE(back) << error;
  EXPECT_EQ(back->actions.size(), 3u);
}

TEST(NetRecord, DamagedRecordsAreRefusedWithTheLine) {
  const struct {
    std::string text;
    const char* fault;
  } cases[] = {
      {"", "ends before its opening lines"},
      {"ostrel network game 2\n", "does not start with"},
      {"ostrel network game 1\nseed 01\nhost axis\n", "line 2: not \"seed N\""},
      {"ostrel network game 1\nseed 4294967296\nhost axis\n", "line 2"},
      {"ostrel network game 1\nseed 1\nhost north\n", "line 3"},
      {"ostrel network game 1\nseed 1\nhost axis\nmove 1 2\n\n", "line 5: not an action line"},
      {"ostrel network game 1\nseed 1\nhost axis\n" + std::string(65, 'x') + "\n", "line 4"},
      {"ostrel network game 1\nseed 1\nhost axis\nmove\x01\n", "line 4"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(DecodeNetRecord(c.text, error)) << c.text;
    EXPECT_NE(error.find(c.fault), std::string::npos) << c.text << ": " << error;
  }
}

}  // namespace
}  // namespace ostrel
