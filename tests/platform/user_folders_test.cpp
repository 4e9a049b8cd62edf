// The player's data folder from the environment, and the making of folders.
#include "platform/user_folders.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "support/script_kit.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

// Checks where the player's data goes for given environment values, and how folders are found,
// made and tested for writing. The first test passes the values as arguments, so the real
// environment plays no part. The folder tests work on disk, in folders from FreshFolder.
TEST(UserDataFolder, XdgDataHomeWhenAbsoluteElseHome) {
  struct Case {
    const char* xdg;
    const char* home;
    std::string folder;
  };
  const Case cases[] = {
      {"/data", "/home/p", "/data/ostrel"},
      {"/data/", "/home/p", "/data/ostrel"},
      {nullptr, "/home/p", "/home/p/.local/share/ostrel"},
      {"", "/home/p", "/home/p/.local/share/ostrel"},
      // A relative XDG_DATA_HOME is not valid and is ignored.
      {"data", "/home/p", "/home/p/.local/share/ostrel"},
      {"./data", "/home/p", "/home/p/.local/share/ostrel"},
      {"/data", nullptr, "/data/ostrel"},
      {nullptr, nullptr, ""},
      {"", "", ""},
      {"data", "home/p", ""},
      {"/a/../b", nullptr, "/b/ostrel"},
  };
  // An empty result means that neither value was an absolute path. The result is also tidied:
  // "/a/../b" becomes "/b/ostrel".
  for (const Case& c : cases)
    EXPECT_EQ(UserDataFolder(c.xdg, c.home, "ostrel"), c.folder)
        << (c.xdg ? c.xdg : "(unset)") << " " << (c.home ? c.home : "(unset)");
}

TEST(UserFolders, ExecutableFolderIsThisTestsFolder) {
  // On Linux this link leads to the running program.
  const fs::path self = fs::canonical("/proc/self/exe");
  EXPECT_EQ(ExecutableFolder(), self.parent_path().string());
}

TEST(UserFolders, MakeFoldersMakesEachMissingPartPrivate) {
  const fs::path dir = test::FreshFolder("mkdir");
  const fs::path deep = dir / "share" / "ostrel";
  std::string error;
  // The trailing slash must not count as one more, nameless part.
  ASSERT_TRUE(MakeFolders(deep.string() + "/", &error)) << error;
  for (const fs::path& made : {dir / "share", deep}) {
    struct stat st {};
    ASSERT_EQ(::stat(made.c_str(), &st), 0);
    // 0077 masks the group and other bits: mode 0700 passes, 0755 leaves 0055 and fails.
    EXPECT_EQ(st.st_mode & 0077, 0u) << made;
  }
  EXPECT_TRUE(FolderWritable(deep.string()));
  // Once there, it is there again; the folder it was made in keeps its mode.
  EXPECT_TRUE(MakeFolders(deep.string(), &error)) << error;
  EXPECT_TRUE(MakeFolders(dir.string(), &error)) << error;
}

TEST(UserFolders, AFileInTheWayIsNamed) {
  const fs::path dir = test::FreshFolder("mkdir");
  std::ofstream(dir / "share") << "x";
  std::string error;
  EXPECT_FALSE(MakeFolders((dir / "share" / "ostrel").string(), &error));
  // The error names the part that blocks the way, not the deeper folder asked for.
  EXPECT_NE(error.find((dir / "share").string()), std::string::npos) << error;
  EXPECT_FALSE(FolderWritable((dir / "share").string()));
  EXPECT_FALSE(FolderWritable((dir / "missing").string()));
}

}  // namespace
}  // namespace ostrel
