// The computer's options on the command line: the levels and kinds each
// option takes, and a clear refusal of anything else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace ostrel {
namespace {

// Runs lists of arguments through ParseCommandLine and checks acceptance, the option named in a
// refusal and the values stored. Parse puts the program name in front, as main would receive it,
// and only then takes the pointers, since inserting later could move the strings and leave argv
// dangling. The list is taken by value, so the parser gets writable characters that live until it
// returns.
bool Parse(std::vector<std::string> args, CommandLine& cl, std::string& error) {
  args.insert(args.begin(), "ostrel");
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return ParseCommandLine(int(argv.size()), argv.data(), &cl, &error);
}

TEST(CommandLine, TheComputersLevelAndKinds) {
  struct Case {
    std::vector<std::string> args;
    bool ok;
    std::string named;  // what a refusal names
  };
  // Names are case-sensitive, and "ai" is a kind but not a level: --axis takes it, --ai-level
  // refuses it.
  const Case cases[] = {
      {{"--ai-level", "easy"}, true, ""},
      {{"--ai-level", "hard"}, true, ""},
      {{"--ai-level", "normal"}, true, ""},
      {{"--ai-level", "Hard"}, false, "--ai-level"},
      {{"--ai-level", "ai"}, false, "--ai-level"},
      {{"--ai-level"}, false, "--ai-level"},
      {{"--ai-kind", "normal"}, true, ""},
      {{"--ai-kind", "smart"}, false, "--ai-kind"},
      {{"--selfplay", "1", "--axis", "easy"}, true, ""},
      {{"--selfplay", "1", "--allied", "hard"}, true, ""},
      {{"--selfplay", "1", "--axis", "ai"}, true, ""},
      {{"--selfplay", "1", "--allied", "random"}, true, ""},
      {{"--selfplay", "1", "--axis", "smart"}, false, "--axis"},
      // Self-play gives each side its level with --axis and --allied.
      {{"--selfplay", "1", "--ai-level", "easy"}, false, "--ai-level"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so no option carries over from the one before.
    CommandLine cl;
    std::string error;
    std::string shown;
    for (const std::string& a : c.args) shown += a + " ";
    EXPECT_EQ(Parse(c.args, cl, error), c.ok) << shown << error;
    if (!c.ok) {
      EXPECT_NE(error.find(c.named), std::string::npos) << error;
    }
  }
  CommandLine cl;
  std::string error;
  // Must come before the first Parse, as it checks the default.
  EXPECT_EQ(cl.aiLevel, "normal");
  ASSERT_TRUE(Parse({"--ai-level", "easy"}, cl, error));
  EXPECT_EQ(cl.aiLevel, "easy");
  ASSERT_TRUE(Parse({"--selfplay", "2", "--axis", "hard", "--allied", "easy"}, cl, error));
  EXPECT_EQ(cl.axis, "hard");
  EXPECT_EQ(cl.allied, "easy");
}

}  // namespace
}  // namespace ostrel
