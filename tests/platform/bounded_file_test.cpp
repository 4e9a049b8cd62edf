// Reading files with a limit: the whole file within it; a folder, a device
// and a file beyond the limit refused with what is wrong.
#include "platform/bounded_file.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Gives each test a folder of its own, named after the process id, and removes it afterwards.
// Tests put files there with Write, which returns the full path, and pass that to the reader
// together with a limit in bytes.
class BoundedFile : public ::testing::Test {
 protected:
  BoundedFile() : dir_(fs::temp_directory_path() / ("ostrel-bounded-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
  }
  ~BoundedFile() override { fs::remove_all(dir_); }
  std::string Write(const std::string& name, const std::string& bytes) {
    std::ofstream(dir_ / name, std::ios::binary) << bytes;
    return (dir_ / name).string();
  }
  fs::path dir_;
};

TEST_F(BoundedFile, ReadsAWholeFileWithinTheLimit) {
  std::string text, fault;
  // 2048 letters and a newline make 2049 bytes, exactly the limit, so the limit itself is still
  // allowed.
  ASSERT_TRUE(ReadBoundedFile(Write("a", std::string(2048, 'a') + "\n"), 2049, &text, &fault));
  EXPECT_EQ(text.size(), 2049u);
  ASSERT_TRUE(ReadBoundedFile(Write("empty", ""), 10, &text, &fault));
  EXPECT_EQ(text, "");
}

TEST_F(BoundedFile, RefusesWhatNoRealFileIs) {
  const struct {
    std::string path;
    const char* fault;
  } cases[] = {
      {Write("long", std::string(3 << 10, 'a')), "is longer than 2 KB"},
      {dir_.string(), "is a folder, not a file"},
      {"/dev/zero", "is not a plain file"},
      {(dir_ / "missing").string(), "cannot be opened"},
  };
  for (const auto& c : cases) {
    // The text starts with a known value, so a reader that stored part of a refused file would be
    // noticed.
    std::string text = "unchanged", fault;
    EXPECT_FALSE(ReadBoundedFile(c.path, 2 << 10, &text, &fault)) << c.path;
    // The fault must begin with the expected words, since rfind from position 0 can match only
    // there.
    EXPECT_EQ(fault.rfind(c.fault, 0), 0u) << c.path << ": " << fault;
    EXPECT_EQ(text, "unchanged");
  }
}

}  // namespace
}  // namespace ostrel
