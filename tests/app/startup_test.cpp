// The fatal start-up conditions: each prints its line and ends with status 1.
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "app/program.h"
#include "platform/script_backend.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

class StartUpTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("ostrel-startup-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    old_ = fs::current_path();
    fs::current_path(dir_);
  }
  void TearDown() override {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }
  // Runs the program through the start-up pause and the missing combat
  // table's message, then answers one dialog; returns the status.
  int Run(std::string* err, const std::vector<std::string>& installed = {}) {
    std::vector<ScriptStep> steps;
    std::string error;
    EXPECT_TRUE(ParseScript("wait 2\nwait 4\nkey Enter\nwait 1\n", "t", ".", &steps, &error));
    ScriptBackend backend(std::move(steps));
    Kit kit(backend);
    Game game;
    ScreenState screen;
    game.Places.InstalledScenarioDirs = installed;
    ::testing::internal::CaptureStderr();
    const int status = RunProgram(game, screen, kit);
    *err = ::testing::internal::GetCapturedStderr();
    return status;
  }
  fs::path dir_, old_;
};

TEST_F(StartUpTest, MissingScenarioNamesTheSecondFileSearched) {
  std::string err;
  EXPECT_EQ(Run(&err), 1);
  // The first line as it always was; the second says where it looked.
  EXPECT_EQ(err.substr(0, err.find('\n') + 1), "Can not find ostrel or ..ostrel/ostrel.csv\n");
  EXPECT_NE(err.find("\nLooked for ostrel.csv and ostrel/ostrel.csv in "), std::string::npos)
      << err;
  EXPECT_NE(err.find("start it with --dir FOLDER"), std::string::npos) << err;
}

TEST_F(StartUpTest, MissingFontsAreFatal) {
  std::ofstream("ostrel.csv") << "";
  ::setenv("OSTREL_FONT_DIR", dir_.c_str(), 1);
  std::string err;
  const int status = Run(&err);
  ::unsetenv("OSTREL_FONT_DIR");
  EXPECT_EQ(status, 1);
  EXPECT_NE(err.find("font"), std::string::npos) << err;
}

TEST_F(StartUpTest, MissingMapDataEndsAfterItsDialog) {
  fs::create_directories("ostrel");
  std::ofstream("ostrel/ostrel.csv") << "";
  std::string err;
  EXPECT_EQ(Run(&err), 1);
  EXPECT_NE(err.find("ostrel/ostrel.bin"), std::string::npos) << err;
}

// The installed folders come after the current folder, in their order; the
// fatal line for the missing map data names the scenario that was taken.
TEST_F(StartUpTest, InstalledFoldersAreSearchedAfterTheCurrentFolder) {
  const fs::path first = dir_ / "first", second = dir_ / "second";
  fs::create_directories(first);
  fs::create_directories(second);
  std::ofstream(second / "ostrel.csv") << "";
  const std::vector<std::string> installed = {first.string(), second.string()};
  std::string err;
  EXPECT_EQ(Run(&err, installed), 1);
  EXPECT_NE(err.find((second / "ostrel.bin").string()), std::string::npos) << err;
  std::ofstream(first / "OSTREL.CSV") << "";
  EXPECT_EQ(Run(&err, installed), 1);
  EXPECT_NE(err.find((first / "ostrel.bin").string()), std::string::npos) << err;
  fs::create_directories("ostrel");
  std::ofstream("ostrel/ostrel.csv") << "";
  EXPECT_EQ(Run(&err, installed), 1);
  EXPECT_EQ(err.find(dir_.string()), std::string::npos) << err;
  EXPECT_NE(err.find("ostrel/ostrel.bin"), std::string::npos) << err;
}

}  // namespace
}  // namespace ostrel
