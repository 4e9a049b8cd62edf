/*
 * Exercises LoadUnitList end to end: each test writes a unit list as CSV text into a scratch
 * scenario folder, loads it into a Game and inspects the stored records. Load does the write and
 * the call, while Records builds lists of a chosen length. One Game lives through a whole test, so
 * a second load also shows what the loader clears, or what it keeps when it refuses a file.
 */
#include <gtest/gtest.h>

#include "scenario/scenario_units.h"
#include "support/scenario_fixture.h"
#include "support/kit_fixture.h"

namespace ostrel {
namespace {

class UnitListTest : public ::testing::Test {
 protected:
  // No map is loaded here, so the size is set by hand; locations are checked against it, giving
  // columns 0 to 29 and rows 0 to 17.
  UnitListTest() {
    game.ScenarioBase = folder.Base();
    game.MapColumns = 30;
    game.MapRows = 18;
  }
  // Each call overwrites the same file and clears the old message, so an error text checked
  // afterwards belongs to this call. The game is deliberately not reset.
  bool Load(const std::string& text) {
    folder.WriteText("ostrel.csv", text);
    error.clear();
    return LoadUnitList(game, tk.kit, &error);
  }
  test::ScenarioFolder folder;
  test::TestKit tk;
  Game game;
  std::string error;
};

// Record numbers start at 1, so the default endAt of 0 never matches. The records after an END are
// still written, which lets a test prove they are ignored.
std::string Records(int count, int endAt = 0) {
  std::string text = test::UnitListHeader();
  for (int i = 1; i <= count; ++i) {
    std::string id = "U";
    id += std::to_string(i);
    text += i == endAt ? test::UnitLine("999", "END", "0") : test::UnitLine("2", id, "0");
  }
  return text;
}

TEST_F(UnitListTest, RecordFieldsAsStored) {
  ASSERT_TRUE(Load(test::UnitListHeader() +
                   "3,TK1,HG,G,TANK,1207,5,6\r\n"
                   "\"1\", \"LONGNAME\",\"7\",B,RANG,7,4.5,3.5\r\n"
                   "2,X,,C,MECH,0,0,0\r\n"))
      << error;
  ASSERT_EQ(game.UnitCount, 3);
  const UnitRecord& u = game.Units[1];
  EXPECT_EQ(u.SizeCode, 3);
  EXPECT_EQ(u.DesignationText(), "TK1");
  EXPECT_EQ(u.DivisionText(), "HG ");
  EXPECT_EQ(u.Nationality, kGerman);
  EXPECT_EQ(u.UnitType, kTank);
  EXPECT_EQ(u.Column, 11);
  EXPECT_EQ(u.Row, 6);  // odd column: printed row 7 is row 6
  EXPECT_EQ(u.Strength, 5);
  EXPECT_EQ(u.InitialStrength, 5);
  EXPECT_EQ(u.Allowance(), 6);
  EXPECT_EQ(u.Posture, 3);
  EXPECT_EQ(u.ArrivalTurn, 0);
  const UnitRecord& v = game.Units[2];
  // Designations and divisions hold exactly three characters: LONGNAME is cut to LON, while a
  // short or empty division is padded with spaces.
  EXPECT_EQ(v.DesignationText(), "LON");
  EXPECT_EQ(v.DivisionText(), "7  ");
  EXPECT_EQ(v.Nationality, kBritish);
  EXPECT_EQ(v.UnitType, kRang);
  EXPECT_EQ(v.ArrivalTurn, 7);
  EXPECT_FALSE(v.OnMap());
  EXPECT_EQ(v.Strength, 4);  // 4.5 rounds to the even 4
  EXPECT_EQ(v.Allowance(), 4);
  EXPECT_EQ(game.Units[3].DivisionText(), "   ");
  EXPECT_EQ(game.Units[3].InitialStrength, 0);
  EXPECT_EQ(game.Units[4], UnitRecord{});
  EXPECT_EQ(game.UnitTypeNames[6], "CD  ");
  EXPECT_EQ(UnitName(game, 1), "TK1/HG ");
}

// From 100 up, the hundreds less one give the column and the last two digits the row, less one in
// odd stored columns: 1612 gives column 15, row 11, but 1512 gives column 14, row 12. Below 100
// the number is an arrival turn.
TEST_F(UnitListTest, LocationRule) {
  const std::pair<const char*, std::array<int, 3>> cases[] = {
      {"100", {0, 0, 0}},  {"205", {1, 4, 0}},   {"305", {2, 5, 0}}, {"1512", {14, 12, 0}},
      {"1612", {15, 11, 0}}, {"7", {0, 0, 7}},  {"0", {0, 0, 0}},   {"99", {0, 0, 99}},
      {"3018", {29, 17, 0}}, {"101", {0, 1, 0}}};
  for (const auto& [loc, want] : cases) {
    ASSERT_TRUE(Load(test::UnitListHeader() + test::UnitLine("1", "A", loc))) << loc << error;
    EXPECT_EQ(game.Units[1].Column, want[0]) << loc;
    EXPECT_EQ(game.Units[1].Row, want[1]) << loc;
    EXPECT_EQ(game.Units[1].ArrivalTurn, want[2]) << loc;
  }
}

TEST_F(UnitListTest, EndRecordFullTableAndFileEnd) {
  ASSERT_TRUE(Load(Records(45, 40))) << error;
  EXPECT_EQ(game.UnitCount, 39);
  EXPECT_EQ(game.Units[40], UnitRecord{});
  ASSERT_TRUE(Load(Records(12))) << error;
  EXPECT_EQ(game.UnitCount, 12);
  ASSERT_TRUE(Load(Records(130))) << error;
  // The table holds units 1 to 100, so records 101 to 130 are dropped without an error.
  EXPECT_EQ(game.UnitCount, 100);
  EXPECT_EQ(game.Units[100].DesignationText(), "U10");
  ASSERT_TRUE(Load(test::UnitListHeader())) << error;
  EXPECT_EQ(game.UnitCount, 0);
}

// Codes must match exactly, in case and spacing: "g" and "G " both load as nationality 0, and the
// load still succeeds.
TEST_F(UnitListTest, UnknownLettersLeaveZero) {
  ASSERT_TRUE(Load(test::UnitListHeader() + test::UnitLine("1", "A", "0", "3", "4", "g", "inf") +
                   test::UnitLine("1", "B", "0", "3", "4", "G ", "ARMY")))
      << error;
  EXPECT_EQ(game.Units[1].Nationality, 0);
  EXPECT_EQ(UnitSide(game, 1), kNoSide);
  EXPECT_EQ(game.Units[1].UnitType, 0);
  EXPECT_EQ(game.Units[2].Nationality, 0);
  EXPECT_EQ(game.Units[2].UnitType, 0);
}

TEST_F(UnitListTest, CounterColoursSet) {
  tk.kit.SetPaletteEntry(193, 1, 2, 3);
  tk.kit.SetPaletteEntry(201, 1, 2, 3);
  ASSERT_TRUE(Load(Records(2))) << error;
  EXPECT_EQ(tk.kit.PaletteEntry(191), (Rgb{43, 43, 43}));
  EXPECT_EQ(tk.kit.PaletteEntry(192), (Rgb{60, 60, 0}));
  EXPECT_EQ(tk.kit.PaletteEntry(193), (Rgb{0, 43, 0}));
  EXPECT_EQ(tk.kit.PaletteEntry(195), (Rgb{59, 39, 0}));
  EXPECT_EQ(tk.kit.PaletteEntry(198), (Rgb{0, 0, 0}));
  EXPECT_EQ(tk.kit.PaletteEntry(200), (Rgb{63, 63, 63}));
  // Entry 201 keeps its earlier colour, while 193 was overwritten: the load must not spill past
  // the counter colours.
  EXPECT_EQ(tk.kit.PaletteEntry(201), (Rgb{1, 2, 3}));
}

TEST_F(UnitListTest, NewListReplacesOldUnitsAndOrders) {
  ASSERT_TRUE(Load(Records(5))) << error;
  game.AttackOrders[4] = {0, 1205, 3};
  game.Units[1].MovesLeft = 6;
  ASSERT_TRUE(Load(Records(2))) << error;
  EXPECT_EQ(game.UnitCount, 2);
  EXPECT_EQ(game.Units[1].MovesLeft, 0);
  EXPECT_EQ(game.Units[4], UnitRecord{});
  EXPECT_EQ(game.AttackOrders[4][1], 0);
  EXPECT_EQ(game.AttackOrders[4][2], 0);
}

// Every case runs against the same three loaded units, so a refused file must leave the count and
// all records as they were. Location 200 fails because column 1 takes one off row 0, giving -1.
TEST_F(UnitListTest, BadInputIsRefusedAndChangesNothing) {
  const std::pair<std::string, std::string> cases[] = {
      {"Size,ID,Div\r\n", "header"},
      {Records(3) + "2,ABC,D1,G\r\n", "middle of record 4"},
      {Records(3) + "999,END\r\n", "middle of record 4"},
      {test::UnitListHeader() + test::UnitLine("1", "BIG", "0", "256"), "strength 256"},
      {test::UnitListHeader() + test::UnitLine("1", "NEG", "0", "-1"), "strength -1"},
      {test::UnitListHeader() + test::UnitLine("1", "FST", "0", "3", "300"),
       "movement allowance 300"},
      {test::UnitListHeader() + test::UnitLine("1", "OFF", "3105"), "outside the 30 x 18 map"},
      {test::UnitListHeader() + test::UnitLine("1", "OFF", "1219"), "outside"},
      {test::UnitListHeader() + test::UnitLine("1", "OFF", "200"), "row -1"},
      {test::UnitListHeader() + test::UnitLine("1", "OFF", "-5"), "location -5"},
  };
  ASSERT_TRUE(Load(Records(3))) << error;
  const Game before = game;
  for (const auto& [text, fault] : cases) {
    EXPECT_FALSE(Load(text)) << fault;
    EXPECT_NE(error.find("ostrel.csv"), std::string::npos) << error;
    EXPECT_NE(error.find(fault), std::string::npos) << error;
    EXPECT_EQ(game.UnitCount, before.UnitCount);
    EXPECT_EQ(game.Units, before.Units);
  }
}

// Calls the loader directly, since Load would write the lower-case name and hide the case
// mismatch.
TEST_F(UnitListTest, FileNameMatchedWithoutCase) {
  folder.WriteText("OSTREL.CSV", Records(4));
  ASSERT_TRUE(LoadUnitList(game, tk.kit, &error)) << error;
  EXPECT_EQ(game.UnitCount, 4);
}

}  // namespace
}  // namespace ostrel
