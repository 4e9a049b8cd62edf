// Where the game writes: beside its scenario and in the current folder as
// ever, or in the player's data folder for an installed scenario.
#include "platform/writable_files.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Each test works in its own folder under the temporary directory and makes it current, so
// relative bases like ostrel/ostrel and the bare names of the usual places resolve inside it.
class WritableFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("ostrel-writable-" + std::to_string(::getpid()));
    // Leftovers under the same process number go first; a stale user folder would fail the checks
    // that nothing has been made yet.
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "ostrel");
    home_ = fs::current_path();
    fs::current_path(dir_);
    places_.UserDir = (dir_ / "user" / "ostrel").string();
  }
  void TearDown() override {
    fs::current_path(home_);
    // The read-only test takes the write bit away. It has to come back before remove_all can
    // delete entries inside the folder.
    fs::permissions(dir_ / "ostrel", fs::perms::owner_all);
    fs::remove_all(dir_);
  }
  void Choose(const std::string& base, bool installed) {
    // Kept so that later path queries use the same base the choice was made for.
    base_ = base;
    ChooseWriteDir(places_, base, installed);
  }
  fs::path dir_, home_;
  FilePlaces places_;
  std::string base_;
};

TEST_F(WritableFiles, AScenarioInAWritableFolderKeepsTheUsualPlaces) {
  // One base lies in the current folder itself, the other in a folder below it.
  for (const std::string base : {"ostrel", "ostrel/ostrel"}) {
    Choose(base, false);
    EXPECT_FALSE(WritesToUserDir(places_)) << base;
    EXPECT_EQ(WritableScenarioPath(places_, base_, ".sav"), base + ".sav");
    EXPECT_EQ(WritableGamePath(places_, "Snapshot.bmp"), "Snapshot.bmp");
    EXPECT_EQ(WritableGameDir(places_), ".");
    std::string error;
    EXPECT_TRUE(PrepareWritableGameDir(places_, &error)) << error;
  }
  EXPECT_FALSE(fs::exists(dir_ / "user"));
}

TEST_F(WritableFiles, AnInstalledScenarioWritesInThePlayersFolder) {
  // The folder is writable here, so the installed flag alone sends the files to UserDir.
  Choose((dir_ / "ostrel" / "ostrel").string(), true);
  ASSERT_TRUE(WritesToUserDir(places_));
  const fs::path user = dir_ / "user" / "ostrel";
  EXPECT_EQ(WritableGameDir(places_), user.string());
  EXPECT_EQ(WritableScenarioPath(places_, base_, ".sav"), (user / "ostrel.sav").string());
  EXPECT_EQ(WritableGamePath(places_, "tempPAL.txt"), (user / "tempPAL.txt").string());
  // Made when first needed, private to the player.
  EXPECT_FALSE(fs::exists(user));
  std::string error;
  ASSERT_TRUE(PrepareWritableGameDir(places_, &error)) << error;
  struct stat st {};
  ASSERT_EQ(::stat(user.c_str(), &st), 0);
  // The mask drops the file type bits; 0700 leaves group and others nothing.
  EXPECT_EQ(st.st_mode & 0777, 0700u);
  // A file there is matched without regard to case, like the scenario's.
  std::ofstream(user / "OSTREL.PAL") << "x";
  EXPECT_EQ(WritableScenarioPath(places_, base_, ".pal"), (user / "OSTREL.PAL").string());
}

TEST_F(WritableFiles, AReadOnlyScenarioFolderWritesInThePlayersFolder) {
  if (::geteuid() == 0) GTEST_SKIP() << "every folder is writable for root";
  // Read and search stay allowed, so the folder can still be entered while nothing can be created
  // in it.
  fs::permissions(dir_ / "ostrel", fs::perms::owner_read | fs::perms::owner_exec);
  Choose("ostrel/ostrel", false);
  EXPECT_EQ(WritableScenarioPath(places_, base_, ".sav"), (dir_ / "user" / "ostrel" / "ostrel.sav").string());
}

TEST_F(WritableFiles, WithoutAPlayersFolderTheUsualPlacesStay) {
  // An empty UserDir outweighs the installed flag: the path is again the base with its suffix.
  places_.UserDir.clear();
  Choose((dir_ / "ostrel" / "ostrel").string(), true);
  EXPECT_FALSE(WritesToUserDir(places_));
  EXPECT_EQ(WritableScenarioPath(places_, base_, ".sav"), base_ + ".sav");
}

TEST_F(WritableFiles, AFileWhereTheFolderShouldBeIsReported) {
  fs::create_directories(dir_ / "user");
  // A plain file takes the name the folder needs, so the folder cannot be made, and the error has
  // to name that path.
  std::ofstream(dir_ / "user" / "ostrel") << "x";
  Choose((dir_ / "ostrel" / "ostrel").string(), true);
  std::string error;
  EXPECT_FALSE(PrepareWritableGameDir(places_, &error));
  EXPECT_NE(error.find((dir_ / "user" / "ostrel").string()), std::string::npos) << error;
}

}  // namespace
}  // namespace ostrel
