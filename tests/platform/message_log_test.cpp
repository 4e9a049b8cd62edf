// The message log: the --log file's lines, and the history the game log
// viewer reads, with its stamps and its bound.
#include "platform/message_log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

namespace ostrel {
namespace {

std::vector<std::string> FileLines(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::vector<std::string> out;
  for (std::string line; std::getline(in, line);) out.push_back(line);
  return out;
}

TEST(MessageLog, KeptEntriesGoToTheFileAndTheHistoryWithTheirStamp) {
  const auto file = std::filesystem::temp_directory_path() /
                    ("ostrel-message-log-" + std::to_string(::getpid()) + ".txt");
  std::filesystem::remove(file);
  MessageLog log;
  ASSERT_TRUE(log.Open(file.string()));
  int turn = 1;
  log.SetStamp([&turn] { return "Turn " + std::to_string(turn); });
  log.Keep("message: A|B", {"A", "B"});
  log.Line("beep");  // the file only
  turn = 2;
  log.Keep("dialog: Q => 1 OK", {"Q", "=> OK"});
  EXPECT_EQ(FileLines(file), (std::vector<std::string>{"message: A|B", "beep", "dialog: Q => 1 OK"}));
  ASSERT_EQ(log.History().size(), 2u);
  EXPECT_EQ(log.History()[0].stamp, "Turn 1");
  EXPECT_EQ(log.History()[0].lines, (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(log.History()[1].stamp, "Turn 2");
  log.ClearHistory();
  EXPECT_TRUE(log.History().empty());
  std::filesystem::remove(file);
}

// An entry about a moment past stands in the history where that moment was,
// before what was kept since; in the file it comes when it is kept.
TEST(MessageLog, AnEntryAboutAMomentPastStandsWhereItWas) {
  const auto file = std::filesystem::temp_directory_path() / "ostrel-log-at-test.txt";
  std::filesystem::remove(file);
  MessageLog log;
  ASSERT_TRUE(log.Open(file.string()));
  log.Keep("message: A", {"A"});
  const size_t mark = log.Mark();
  log.Keep("message: B", {"B"});
  log.KeepAt(mark, "then", "action: X", {"X"});
  log.Keep("message: C", {"C"});
  std::vector<std::string> order;
  for (const LogEntry& e : log.History()) order.push_back(e.lines[0]);
  EXPECT_EQ(order, (std::vector<std::string>{"A", "X", "B", "C"}));
  EXPECT_EQ(log.History()[1].stamp, "then");
  EXPECT_EQ(FileLines(file),
            (std::vector<std::string>{"message: A", "message: B", "action: X", "message: C"}));
  // Cleared since the mark (a new game): the entry starts the new history.
  const size_t old = log.Mark();
  log.ClearHistory();
  log.Keep("message: D", {"D"});
  log.KeepAt(old, "", "action: Y", {"Y"});
  ASSERT_EQ(log.History().size(), 2u);
  EXPECT_EQ(log.History()[0].lines[0], "Y");
  std::filesystem::remove(file);
}

TEST(MessageLog, WithoutAFileOrAStampTheHistoryStillKeepsTheNewestEntries) {
  MessageLog log;
  for (size_t i = 0; i < MessageLog::kMaxEntries + 10; ++i)
    log.Keep("message: " + std::to_string(i), {std::to_string(i)});
  ASSERT_EQ(log.History().size(), MessageLog::kMaxEntries);
  EXPECT_EQ(log.History().front().lines[0], "10");
  EXPECT_EQ(log.History().back().lines[0], std::to_string(MessageLog::kMaxEntries + 9));
  EXPECT_EQ(log.History().back().stamp, "");
}

}  // namespace
}  // namespace ostrel
