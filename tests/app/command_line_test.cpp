// The computer's options on the command line: the levels and kinds each
// option takes, and a clear refusal of anything else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/command_line.h"

namespace ostrel {
namespace {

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
  };
  const Case cases[] = {
      {{"--ai-level", "easy"}, true},     {{"--ai-level", "hard"}, true},
      {{"--ai-level", "normal"}, true},   {{"--ai-level", "Hard"}, false},
      {{"--ai-level", "ai"}, false},      {{"--ai-level"}, false},
      {{"--axis", "easy"}, true},         {{"--allied", "hard"}, true},
      {{"--axis", "ai"}, true},           {{"--allied", "random"}, true},
      {{"--axis", "smart"}, false},       {{"--ai-kind", "normal"}, true},
  };
  for (const Case& c : cases) {
    CommandLine cl;
    std::string error;
    EXPECT_EQ(Parse(c.args, cl, error), c.ok) << c.args[0] << " " << (c.args.size() > 1 ? c.args[1] : "");
    if (!c.ok) {
      EXPECT_NE(error.find(c.args[0]), std::string::npos) << error;
    }
  }
  CommandLine cl;
  std::string error;
  EXPECT_EQ(cl.aiLevel, "normal");
  ASSERT_TRUE(Parse({"--ai-level", "easy", "--axis", "hard", "--allied", "easy"}, cl, error));
  EXPECT_EQ(cl.aiLevel, "easy");
  EXPECT_EQ(cl.axis, "hard");
  EXPECT_EQ(cl.allied, "easy");
}

}  // namespace
}  // namespace ostrel
