// A damaged file of the bundled scenario, met as a player meets it: the
// program says which file and what is wrong, and ends with status 1.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "support/game_run.h"

namespace ostrel {
namespace {

using test::GameRun;
namespace fs = std::filesystem;

void Truncate(const fs::path& file, uintmax_t size) { fs::resize_file(file, size); }

TEST(DamagedScenario, EachFaultIsNamedAndEndsTheStart) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  struct Case {
    const char* file;
    std::function<void(const fs::path&)> spoil;
  } cases[] = {
      {"ostrel.bin", [](const fs::path& f) { Truncate(f, 100); }},
      {"ostrel03.gif", [](const fs::path& f) { Truncate(f, 50); }},
      // A unit placed in column 98, far outside the map.
      {"ostrel.csv", [](const fs::path& f) {
         const std::string text = GameRun::Text(f);
         const size_t first = text.find('\n') + 1;
         std::ofstream(f, std::ios::binary | std::ios::trunc)
             << text.substr(0, first) << "2,X,Y,G,INF,9905,4,4\r\n" << text.substr(first);
       }},
      {"ostrel.CRT", [](const fs::path& f) { Truncate(f, 30); }},
  };
  for (const Case& c : cases) {
    GameRun run(std::string("damaged-") + c.file);
    const fs::path file = run.GameDir() / "ostrel" / c.file;
    ASSERT_TRUE(fs::exists(file)) << file;
    c.spoil(file);
    EXPECT_EQ(run.Run("key Enter\nwait 5\nkey Enter\nwait 5\nkey Enter\nwait 5\n"), 1) << c.file;
    EXPECT_NE(run.Stderr().find(c.file), std::string::npos) << c.file << ": " << run.Stderr();
  }
}

}  // namespace
}  // namespace ostrel
