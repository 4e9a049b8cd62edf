// Reading scripts: the steps, the key names and the errors with line numbers.
#include <gtest/gtest.h>

#include "platform/script_backend.h"

namespace ostrel {
namespace {

// Checks that script text turns into a flat list of steps, or into one error with the caller's
// list left alone. Tests of good text go through Parse, which gives "s.txt" as the name for errors
// and "/base" as the folder for relative paths; tests of bad text call ParseScript directly to see
// the error. Key names are checked both ways, from name to key and from key to name. No step is
// run here. Parse only notes a failure and still returns its list, so callers assert the size
// before they index it.
std::vector<ScriptStep> Parse(const std::string& text) {
  std::vector<ScriptStep> steps;
  std::string err;
  EXPECT_TRUE(ParseScript(text, "s.txt", "/base", &steps, &err)) << err;
  return steps;
}

TEST(ScriptParser, ReadsEveryKindOfStep) {
  const auto steps = Parse(
      "# a demo\n"
      "\n"
      "move 10 20   # pointer\n"
      "  click 799 599 right\r\n"
      "down both\n"
      "up\n"
      "down\n"
      "key a\n"
      "key Esc\n"
      "hold ctrl\n"
      "release alt\n"
      "wait 1.5\n"
      "shot pics/one.bmp\n"
      "dump /tmp/state.json\n");
  // Twelve lines hold a step and the click becomes three steps, so 12 + 2 = 14.
  ASSERT_EQ(steps.size(), 14u);
  EXPECT_EQ(steps[0].kind, ScriptStep::kMove);
  EXPECT_EQ(steps[0].line, 3);
  // The kept text stops before the trailing comment and the spaces in front of it.
  EXPECT_EQ(steps[0].text, "move 10 20");
  EXPECT_EQ(steps[0].x, 10);
  EXPECT_EQ(steps[0].y, 20);
  // click: move, down, up, all of line 4
  EXPECT_EQ(steps[1].kind, ScriptStep::kMove);
  EXPECT_EQ(steps[1].x, 799);
  EXPECT_EQ(steps[2].kind, ScriptStep::kDown);
  // Buttons are a mask: 1 is left, 2 is right and 3 is both.
  EXPECT_EQ(steps[2].buttons, 2);
  EXPECT_EQ(steps[3].kind, ScriptStep::kUp);
  // The release carries the click's own line number, and the indent and the \r\n ending of that
  // line do no harm.
  EXPECT_EQ(steps[3].line, 4);
  EXPECT_EQ(steps[4].buttons, 3);
  // A down with no button named means the left one.
  EXPECT_EQ(steps[6].buttons, 1);
  EXPECT_EQ(steps[7].key.ascii, 'a');
  EXPECT_EQ(steps[7].key.scan, 0);
  EXPECT_EQ(steps[8].key.ascii, 27);
  EXPECT_EQ(steps[8].key.scan, 1);
  EXPECT_EQ(steps[9].kind, ScriptStep::kHold);
  EXPECT_EQ(steps[9].shiftBit, 4);
  EXPECT_EQ(steps[10].kind, ScriptStep::kRelease);
  EXPECT_EQ(steps[10].shiftBit, 8);
  EXPECT_DOUBLE_EQ(steps[11].seconds, 1.5);
  // A relative path is joined to the base folder, while the absolute one below is kept as written.
  EXPECT_EQ(steps[12].path, "/base/pics/one.bmp");
  EXPECT_EQ(steps[13].path, "/tmp/state.json");
  EXPECT_EQ(steps[13].kind, ScriptStep::kDump);
}

TEST(ScriptParser, KeyNames) {
  const struct {
    const char* name;
    int ascii, scan;
  } cases[] = {
      {"Esc", 27, 1},     {"Enter", 13, 28},   {"Tab", 9, 15},    {"ShiftTab", 0, 15},
      {"Backspace", 8, 14}, {"Space", 32, 57}, {"Up", 0, 72},     {"Down", 0, 80},
      {"Left", 0, 75},    {"Right", 0, 77},    {"Home", 0, 71},   {"End", 0, 79},
      {"PgUp", 0, 73},    {"PgDn", 0, 81},     {"Ins", 0, 82},    {"Del", 0, 83},
      {"F1", 0, 59},      {"F2", 0, 60},       {"F10", 0, 68},    {"F11", 0, 133},
      {"F12", 0, 134},    {"a", 'a', 0},       {"A", 'A', 0},     {"5", '5', 0},
      {"-", '-', 0},      {"z", 'z', 0},
  };
  // Keys that type no character have ascii 0 and are told apart by scan alone. F10 is 68 but F11
  // is 133, so the scan of a function key can't be had by adding its number to 58. Letters keep
  // their case: "a" and "A" are different keys.
  for (const auto& c : cases) {
    KeyPress k;
    ASSERT_TRUE(ScriptKeyByName(c.name, &k)) << c.name;
    EXPECT_EQ(k.ascii, c.ascii) << c.name;
    EXPECT_EQ(k.scan, c.scan) << c.name;
  }
}

TEST(ScriptParser, MalformedLinesNameTheirLine) {
  const struct {
    const char* line;
    const char* fault;
  } cases[] = {
      {"jump 1 2", "unknown step \"jump\""},
      {"move 800 0", "X \"800\" is not 0..799"},
      {"move 0 600", "Y \"600\" is not 0..599"},
      {"move -1 0", "X"},
      {"move 1", "needs X and Y"},
      {"move a b", "X \"a\""},
      {"move 1 2 3", "only X and Y"},
      {"click 1 2 middle", "left, right or both"},
      {"click 1 2 left left", "left, right or both"},
      {"down middle", "left, right or both"},
      {"up now", "nothing after"},
      {"key", "needs one key"},
      {"key Escape", "unknown key \"Escape\""},
      {"key ab", "unknown key"},
      {"key a b", "needs one key"},
      {"hold meta", "shift, ctrl or alt"},
      {"release", "shift, ctrl or alt"},
      {"wait -1", "seconds"},
      {"wait 1e9", "seconds"},
      {"wait", "seconds"},
      {"wait 2 3", "seconds"},
      {"wheel", "notches"},
      {"wheel 0", "notches"},
      {"wheel 101", "notches"},
      {"wheel -101", "notches"},
      {"wheel up", "notches"},
      {"wheel 1 2", "notches"},
      {"wheel 1.5", "notches"},
      {"shot", "one file name"},
      {"dump a b", "one file name"},
      {"MOVE 1 1", "unknown step"},
      {"close now", "nothing after"},
      {"tick", "whole milliseconds from 1 to 1000"},
      {"tick 0", "whole milliseconds"},
      {"tick 1001", "whole milliseconds"},
      {"tick 2.5", "whole milliseconds"},
      {"key 256:0", "unknown key"},
      {"key 1:", "unknown key"},
      {":1", "unknown step"},
      {"key -1:3", "unknown key"},
      // What the file holds is shown printable and cut short.
      {"key \x1b[2J", "holds a control character"},
      {"shot a\x07.bmp", "holds a control character"},
      {"key caf\xc3\xa9", "unknown key \"caf\\xc3\\xa9\""},
  };
  for (const auto& c : cases) {
    // The bad line comes fourth, after a good step, a comment and an empty line, so the error must
    // count lines and not steps.
    const std::string text = "move 1 1\n# comment\n\n" + std::string(c.line) + "\nup\n";
    // The list starts with one step in it. A size still at 1 afterwards shows that the good "move
    // 1 1" before the fault was not added and that the list was not cleared.
    std::vector<ScriptStep> steps(1);
    std::string err;
    EXPECT_FALSE(ParseScript(text, "demo.txt", "", &steps, &err)) << c.line;
    // rfind from position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(err.rfind("demo.txt line 4: ", 0), 0u) << err;
    EXPECT_NE(err.find(c.fault), std::string::npos) << err;
    EXPECT_EQ(steps.size(), 1u);  // unchanged
  }
}

TEST(ScriptParser, WheelNotchesUpArePositive) {
  const auto steps = Parse("wheel 3\nwheel -1\nwheel +100\n  wheel -100  # down\n");
  ASSERT_EQ(steps.size(), 4u);
  const int want[] = {3, -1, 100, -100};
  for (size_t i = 0; i < steps.size(); ++i) {
    EXPECT_EQ(steps[i].kind, ScriptStep::kWheel);
    EXPECT_EQ(steps[i].notches, want[i]);
  }
  // Both the indent and the comment are gone from the kept text.
  EXPECT_EQ(steps[3].text, "wheel -100");
}

TEST(ScriptParser, RecordingSteps) {
  const auto steps = Parse("tick 5\nclose\nhold rshift\nkey 1:30\nkey 58:0\nkey :\n");
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(steps[0].kind, ScriptStep::kTick);
  EXPECT_EQ(steps[0].tickMs, 5);
  EXPECT_EQ(steps[1].kind, ScriptStep::kClose);
  EXPECT_EQ(steps[2].shiftBit, 1);
  EXPECT_EQ(steps[3].key.ascii, 1);
  EXPECT_EQ(steps[3].key.scan, 30);
  // 58 is the code of ':', so the number pair 58:0 and the bare ":" in the last step must give the
  // same key. A lone colon is a character, not a pair with its numbers left out.
  EXPECT_EQ(steps[4].key.ascii, ':');
  EXPECT_EQ(steps[4].key.scan, 0);
  EXPECT_EQ(steps[5].key.ascii, ':');
}

// Every key the window can deliver gets a name that reads back as the same key.
TEST(ScriptParser, KeyNamesReadBackAsTheSameKey) {
  // Some of these differ in one half only: {9, 15} and {0, 15} share a scan, {32, 57} and {32, 0}
  // share a character. Each needs a name of its own, or the wrong key would come back. {255, 255}
  // is the top of the pair form, as 256:0 is refused.
  const KeyPress keys[] = {{'a', 0},  {'~', 0}, {':', 0},   {27, 1},  {13, 28}, {0, 15},
                           {9, 15},   {32, 57}, {0, 134},   {1, 30},  {26, 44}, {8, 14},
                           {0, 72},   {32, 0},  {127, 0},   {255, 255}};
  for (const KeyPress& k : keys) {
    const std::string name = ScriptKeyName(k);
    KeyPress back;
    ASSERT_TRUE(ScriptKeyByName(name, &back)) << name;
    EXPECT_EQ(back.ascii, k.ascii) << name;
    EXPECT_EQ(back.scan, k.scan) << name;
  }
  EXPECT_EQ(ScriptKeyName({27, 1}), "Esc");
  EXPECT_EQ(ScriptKeyName({'z', 0}), "z");
  EXPECT_EQ(ScriptKeyName({1, 30}), "1:30");
}

TEST(ScriptParser, LongWordsAndLinesAreNotEchoed) {
  std::vector<ScriptStep> steps;
  std::string err;
  EXPECT_FALSE(ParseScript("key " + std::string(4000, 'x') + "\n", "s.txt", "", &steps, &err));
  // The word alone is 4000 characters, so a message under 100 shows that it was cut.
  EXPECT_LT(err.size(), 100u) << err;
  EXPECT_NE(err.find("unknown key \"xxxx"), std::string::npos) << err;
  EXPECT_FALSE(ParseScript("key a\nwait " + std::string(5000, '1') + "\n", "s.txt", "", &steps,
                           &err));
  // Here the line as a whole is too long. Comparing the full message proves that none of the line
  // is repeated in it.
  EXPECT_EQ(err, "s.txt line 2: longer than any step");
}

TEST(ScriptParser, MissingFile) {
  std::vector<ScriptStep> steps;
  std::string err;
  EXPECT_FALSE(LoadScript("/nonexistent/x.txt", "", &steps, &err));
  EXPECT_NE(err.find("/nonexistent/x.txt"), std::string::npos);
}

}  // namespace
}  // namespace ostrel
