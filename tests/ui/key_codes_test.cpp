// Key codes of the named keys, upper-cased and raw; the small geometry helpers.
#include <gtest/gtest.h>

#include "ui/dialogs.h"
#include "base/geometry.h"
#include "base/hex_steps.h"
#include "support/script_kit.h"
#include "ui/text_entry.h"

namespace ostrel {
namespace {

using test::ScriptKit;

// One row drives both readers. The two codes differ only for the lower-case letters: "a" is
// expected as 65 ('A') from KeyCode and as 97 ('a') from RawKeyCode, while the other rows hold the
// same number twice.
struct KeyName {
  const char* name;
  int code;     // KeyCode
  int rawCode;  // RawKeyCode
};

const KeyName kKeys[] = {
    {"a", 'A', 'a'},     {"z", 'Z', 'z'},          {"A", 'A', 'A'},        {"5", '5', '5'},
    {"-", '-', '-'},     {"Esc", 27, 27},          {"Enter", 13, 13},      {"Tab", 9, 9},
    {"ShiftTab", 1015, 1015}, {"Backspace", 8, 8}, {"Space", 32, 32},      {"Up", 1072, 1072},
    {"Down", 1080, 1080}, {"Left", 1075, 1075},    {"Right", 1077, 1077},  {"Home", 1071, 1071},
    {"End", 1079, 1079}, {"PgUp", 1073, 1073},     {"PgDn", 1081, 1081},   {"Ins", 1082, 1082},
    {"Del", 1083, 1083}, {"F1", 1059, 1059},       {"F2", 1060, 1060},     {"F10", 1068, 1068},
    {"F11", 1133, 1133}, {"F12", 1134, 1134},
};

TEST(KeyCode, EveryNamedKey) {
  std::string script;
  for (const auto& k : kKeys) script += std::string("key ") + k.name + "\n";
  // The table goes into the script twice because a reader takes the keys it returns: the KeyCode
  // loop uses up the first copy and the RawKeyCode loop the second.
  for (const auto& k : kKeys) script += std::string("key ") + k.name + "\n";
  ScriptKit s(script);
  // A reader gives -1 on a poll that finds no key, so this asks again until one arrives. The loop
  // has no limit of its own, which is why it runs inside RanOut.
  auto read = [&](int (*reader)(Kit&)) {
    for (;;) {
      const int code = reader(s.kit);
      if (code != -1) return code;
    }
  };
  ASSERT_FALSE(test::RanOut([&] {
    for (const auto& k : kKeys) EXPECT_EQ(read(KeyCode), k.code) << k.name;
    for (const auto& k : kKeys) EXPECT_EQ(read(RawKeyCode), k.rawCode) << k.name;
  }));
}

TEST(KeyCode, NothingWaitingGivesMinusOne) {
  ScriptKit s("wait 1\nwait 1\n");
  ASSERT_FALSE(test::RanOut([&] {
    EXPECT_EQ(KeyCode(s.kit), -1);
    EXPECT_EQ(RawKeyCode(s.kit), -1);
  }));
}

TEST(ShiftState, BitsOfTheHeldKeys) {
  // Each change is followed by a "wait 0", so that one UpdateMouse call in the loop sees one new
  // state. Ctrl counts 4, alt 8 and shift 2: 4, then 4 + 8 = 12, then 14, and 10 once ctrl is
  // released.
  ScriptKit s("hold ctrl\nwait 0\nhold alt\nwait 0\nhold shift\nwait 0\nrelease ctrl\nwait 0\n");
  std::vector<int> seen;
  ASSERT_FALSE(test::RanOut([&] {
    for (int i = 0; i < 4; ++i) {
      s.kit.UpdateMouse();
      seen.push_back(ShiftState(s.kit));
    }
  }));
  EXPECT_EQ(seen, (std::vector<int>{4, 12, 14, 10}));
}

struct StepCase {
  int d, column, row, wantColumn, wantRow;
};

TEST(HexStep, NeighboursOfEvenAndOddColumns) {
  // The parity of the starting column decides the row of a sideways step. Direction 2 leads from
  // (4, 10) to (5, 9), but from (5, 10) to (6, 10). The last case shows that a step is not held
  // inside a map: the row becomes -1.
  const StepCase cases[] = {
      {0, 4, 10, 4, 10}, {1, 4, 10, 4, 9},  {2, 4, 10, 5, 9},   {4, 4, 10, 5, 10},
      {8, 4, 10, 4, 11}, {16, 4, 10, 3, 10}, {32, 4, 10, 3, 9}, {1, 5, 10, 5, 9},
      {2, 5, 10, 6, 10}, {4, 5, 10, 6, 11}, {8, 5, 10, 5, 11},  {16, 5, 10, 4, 11},
      {32, 5, 10, 4, 10}, {2, 0, 0, 1, -1},
  };
  for (const auto& c : cases) {
    // No case expects -99, so an output that HexStep failed to set would show up.
    int column = -99, row = -99;
    HexStep(c.d, c.column, c.row, column, row);
    EXPECT_EQ(column, c.wantColumn) << "d " << c.d << " from " << c.column << "," << c.row;
    EXPECT_EQ(row, c.wantRow) << "d " << c.d << " from " << c.column << "," << c.row;
  }
}

TEST(HexStep, OtherDirectionsLeaveTheOutputs) {
  for (int d : {3, 5, 64, -1, 7}) {
    int column = 42, row = 43;
    HexStep(d, 4, 10, column, row);
    EXPECT_EQ(column, 42);
    EXPECT_EQ(row, 43);
  }
}

TEST(HexStep, EachDirectionAndItsOppositeReturn) {
  // Runs parallel to kDirections: entry i must undo direction i, so a new order there needs the
  // same order here.
  const int opposite[] = {8, 16, 32, 1, 2, 4};
  // One odd and one even start, since a sideways step changes parity and the way back uses the
  // other rule: (3, 7) by 2 is (4, 7), and by 16 is (3, 7) again.
  for (int column : {3, 4}) {
    for (int i = 0; i < 6; ++i) {
      int c1 = 0, r1 = 0, c2 = 0, r2 = 0;
      HexStep(kDirections[i], column, 7, c1, r1);
      HexStep(opposite[i], c1, r1, c2, r2);
      EXPECT_EQ(c2, column);
      EXPECT_EQ(r2, 7);
    }
  }
}

TEST(PointInRect, AllFourEdgesIncluded) {
  struct Case {
    int x, y;
    bool in;
  };
  const Case cases[] = {{10, 20, true},  {30, 40, true},  {10, 40, true},  {30, 20, true},
                        {20, 30, true},  {9, 30, false},  {31, 30, false}, {20, 19, false},
                        {20, 41, false}, {9, 19, false}};
  for (const auto& c : cases) {
    // The last two arguments are the far corner, not a size: x = 31 is already outside, though 10
    // + 30 would reach 40.
    EXPECT_EQ(PointInRect(c.x, c.y, 10, 20, 30, 40), c.in) << c.x << "," << c.y;
  }
}

TEST(MaxOfMinOf, SixteenBitResults) {
  EXPECT_EQ(MaxOf(-3, 2), 2);
  EXPECT_EQ(MinOf(-3, 2), -3);
  EXPECT_EQ(MaxOf(7, 7), 7);
}

}  // namespace
}  // namespace ostrel
