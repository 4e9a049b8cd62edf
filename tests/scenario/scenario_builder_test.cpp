// The scenario builder refuses sources that would make an unplayable
// scenario, naming the file, the line and the fault.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/scenario_fixture.h"

namespace ostrel {
namespace {

namespace fs = std::filesystem;

const fs::path kBuilder =
    fs::path(OSTREL_GAME_DIR) / ".." / "tools" / "scenario_builder" / "ostrel_scenario_builder";
const fs::path kSources = fs::path(OSTREL_TEST_SOURCE_DIR) / ".." / "scenario";

class BuilderTest : public ::testing::Test {
 protected:
  // Gives each test its own copy of the four sources, so edits never touch the originals.
  // RefusesUnplayableSources also calls this between cases, which is why existing copies are
  // overwritten: it undoes the last case's edit.
  void SetUp() override {
    if (!fs::exists(kBuilder)) GTEST_SKIP() << "no builder at " << kBuilder;
    for (const char* f : {"map.txt", "units.txt", "crt.txt", "help.txt"})
      fs::copy_file(kSources / f, folder.Path(f), fs::copy_options::overwrite_existing);
    fs::create_directories(folder.Path("out"));
  }
  void Append(const std::string& file, const std::string& text) {
    std::ofstream(folder.Path(file), std::ios::app) << text;
  }
  // Changes the first occurrence only. If `from` is not found, the ASSERT fails the test but
  // returns from this helper alone, so the caller still goes on to its next step with the file
  // unchanged.
  void Replace(const std::string& file, const std::string& from, const std::string& to) {
    std::ifstream in(folder.Path(file));
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    const auto at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(folder.Path(file), std::ios::trunc) << text;
  }
  // The builder's exit status; its message in `said`.
  int Run() {
    // Builds '<builder>' '<sources>' '<out>' 2> '<said.txt>' for the shell. The single quotes keep
    // a path with blanks in one piece.
    std::string cmd;
    for (const std::string& part : {kBuilder.string(), folder.Path(""), folder.Path("out")}) {
      cmd += '\'';
      cmd += part;
      cmd += "' ";
    }
    cmd += "2> '";
    cmd += folder.Path("said.txt");
    cmd += '\'';
    // What std::system returns for a failed command depends on the platform, so callers only tell
    // zero from non-zero.
    const int status = std::system(cmd.c_str());
    std::ifstream in(folder.Path("said.txt"));
    // Only the first line of the error output is kept, so file name and fault must both stand on
    // it to be found.
    std::getline(in, said);
    return status;
  }
  test::ScenarioFolder folder;
  std::string said;
};

TEST_F(BuilderTest, BuildsTheBundledSources) {
  ASSERT_EQ(Run(), 0) << said;
  for (const char* f : {"ostrel.csv", "ostrel.bin", "ostrel.CRT", "ostrel.PAL", "ostrelhp.txt",
                        "ostrel01.gif", "ostrel02.gif", "ostrel03.gif", "ostrel04.gif"})
    EXPECT_TRUE(fs::exists(fs::path(folder.Path("out")) / f)) << f;
}

TEST_F(BuilderTest, RefusesUnplayableSources) {
  // Kept in a named string because the table below holds only its c_str() pointer, which must stay
  // valid through the loop.
  const std::string blankLines(80, '\n');  // past the help viewer's 400 rows
  // One fault per case. An empty `to` deletes text: the case that removes the whole 9-1 line
  // leaves the combat table one odds row short.
  const struct {
    const char* file;
    const char* from;  // replaced, or appended when empty
    const char* to;
    const char* fault;
  } cases[] = {
      {"units.txt", "", "3 X99 - A INF 1011 4 4\n", "units of both sides in hex 1011"},
      {"units.txt", "", "3 X1 - A INF 1111 4 4\n3 X2 - A INF 1111 4 4\n", "more than three units"},
      {"units.txt", "", "3 X1 - A INF 0101 4 4\n", "not a land hex"},
      {"units.txt", "", "3 LONG - A INF 1111 4 4\n", "at most 3 characters"},
      {"units.txt", "", "3 X1 - A ARMY 1111 4 4\n", "unknown unit type"},
      {"map.txt", "", "road 0903 1003 1002\n", "road through the sea at 1002"},
      {"map.txt", "", "road 0903 1105\n", "are not neighbours"},
      {"map.txt", "", "river 0903:UP\n", "bad hexside"},
      {"map.txt", "..............................\nend", "..............................\nX", "end"},
      {"map.txt", ".tchtcchCcccccctcccccchcC.....", ".tchtcchCcccccctcccccchcC....?", "unknown terrain"},
      {"crt.txt", "9-1     D4R2  D4R2  D4R2  D4R1  D4R1  D4    D2R1  D2\n", "", "11 odds rows"},
      {"crt.txt", "0CP     00000000", "0CP     0000000", "8 digits"},
      {"help.txt", "", "*Movement again\n", "its first 9 characters"},
      {"help.txt", "", blankLines.c_str(), "at most 400 rows"},
  };
  for (const auto& c : cases) {
    // Starts from good sources again, so that the message can come only from this case's change
    // and not from an earlier one.
    SetUp();
    if (std::string(c.from).empty()) Append(c.file, c.to);
    else Replace(c.file, c.from, c.to);
    EXPECT_NE(Run(), 0) << c.fault;
    EXPECT_NE(said.find(c.file), std::string::npos) << said;
    EXPECT_NE(said.find(c.fault), std::string::npos) << said;
  }
}

}  // namespace
}  // namespace ostrel
