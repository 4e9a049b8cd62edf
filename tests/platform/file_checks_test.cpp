// Regular files only, the current folder, and names matched without case.
#include "platform/file_checks.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/script_kit.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

void Touch(const fs::path& p) { std::ofstream(p) << "x\n"; }

// Runs the test body inside its own folder and goes back afterwards.
class InFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    home_ = fs::current_path();
    dir_ = test::FreshFolder("files");
    fs::current_path(dir_);
  }
  void TearDown() override { fs::current_path(home_); }
  fs::path home_, dir_;
};

TEST_F(InFolder, FileExistsOnlyForRegularFiles) {
  Touch("plain.txt");
  fs::create_directory("folder.csv");
  fs::create_directories("ostrel");
  Touch("ostrel/ostrel.csv");
  ASSERT_EQ(mkfifo("pipe", 0600), 0);
  EXPECT_TRUE(FileExists("plain.txt"));
  EXPECT_TRUE(FileExists((dir_ / "plain.txt").string()));
  EXPECT_TRUE(FileExists("ostrel/ostrel.csv"));
  EXPECT_FALSE(FileExists("folder.csv"));
  EXPECT_FALSE(FileExists("ostrel"));
  EXPECT_FALSE(FileExists("pipe"));
  EXPECT_FALSE(FileExists("missing.txt"));
  EXPECT_FALSE(FileExists(""));
  EXPECT_FALSE(FileExists("PLAIN.TXT"));  // exact names; MatchFileCase finds the others
}

TEST_F(InFolder, CurrentDirectoryIsThisFolder) {
  EXPECT_EQ(fs::path(CurrentDirectory()), fs::current_path());
  fs::create_directory("sub");
  fs::current_path("sub");
  EXPECT_EQ(fs::path(CurrentDirectory()), dir_ / "sub");
}

TEST_F(InFolder, MatchFileCaseFindsTheExistingSpelling) {
  fs::create_directories("ostrel");
  Touch("ostrel/ostrel.PAL");
  Touch("Readme.TXT");
  EXPECT_EQ(MatchFileCase("ostrel/ostrel.pal"), "ostrel/ostrel.PAL");
  EXPECT_EQ(MatchFileCase("ostrel/OSTREL.Pal"), "ostrel/ostrel.PAL");
  EXPECT_EQ(MatchFileCase("readme.txt"), "Readme.TXT");
  EXPECT_EQ(MatchFileCase((dir_ / "README.txt").string()), (dir_ / "Readme.TXT").string());
  // The exact name wins; nothing found gives the name as asked.
  Touch("ostrel/ostrel.pal");
  EXPECT_EQ(MatchFileCase("ostrel/ostrel.pal"), "ostrel/ostrel.pal");
  EXPECT_EQ(MatchFileCase("ostrel/ostrel.sav"), "ostrel/ostrel.sav");
  EXPECT_EQ(MatchFileCase("nowhere/ostrel.pal"), "nowhere/ostrel.pal");
  // The folder part is used as given, and folders are not files.
  fs::create_directory("game.csv");
  EXPECT_EQ(MatchFileCase("GAME.CSV"), "GAME.CSV");
  EXPECT_EQ(MatchFileCase("OSTREL/ostrel.pal"), "OSTREL/ostrel.pal");
}

}  // namespace
}  // namespace ostrel
