/*
 * Writes small combat table files into a temporary folder and checks what LoadCrtFile makes of
 * them. CrtText builds the text, complete or cut off at a chosen row, and the fixture points the
 * game at the folder. A missing file is only reported to the player, while a file that ends too
 * early is an error that must leave both tables as they were.
 */
#include <gtest/gtest.h>

#include "scenario/scenario_crt.h"
#include "support/scenario_fixture.h"
#include "support/scripted_player.h"

namespace ostrel {
namespace {

// Row counts below the defaults give a file that stops early. A negative `lossRows` leaves out the
// title line as well.
std::string CrtText(int oddsRows = 11, int lossRows = 5) {
  std::string text;
  for (int r = 1; r <= oddsRows; ++r) {
    text += '"';
    text += std::to_string(r);
    text += "-1\"";
    // Column 3 is too long for a four-character cell and column 5 has leading blanks, so a good
    // load must show both cutting and trimming.
    for (int k = 1; k <= 8; ++k) text += k == 3 ? ",D1R1X" : k == 5 ? ",  A1" : ",NE";
    text += "\r\n";
  }
  if (lossRows < 0) return text;
  text += "Attacker losses\r\n";
  for (int r = 0; r < lossRows; ++r)
  {
    text += '"';
    text += std::to_string(r);
    text += " CP\",";
    // Rows 0 to 3 have ten digits, to be cut to eight; row 4 has three, to be padded with blanks
    // to eight.
    text += r == 4 ? "123\r\n" : "0011223344\r\n";
  }
  return text;
}

class CrtTest : public ::testing::Test {
 protected:
  CrtTest() { game.ScenarioBase = folder.Base(); }
  test::ScenarioFolder folder;
  test::ScriptedPlayer player;
  Game game;
  std::string error;
};

TEST_F(CrtTest, CellsKeptToTheirWidths) {
  folder.WriteText("ostrel.CRT", CrtText());
  ASSERT_TRUE(LoadCrtFile(game, player, &error)) << error;
  EXPECT_EQ(game.CrtTable[1][0], "1-1 ");
  EXPECT_EQ(game.CrtTable[11][0], "11-1");
  EXPECT_EQ(game.CrtTable[4][1], "NE  ");
  EXPECT_EQ(game.CrtTable[4][3], "D1R1");
  EXPECT_EQ(game.CrtTable[4][5], "A1  ");
  EXPECT_EQ(game.CrtTable[11][8], "NE  ");
  EXPECT_EQ(game.CrtTable[0][1], "");
  EXPECT_EQ(game.AttackerLossTable[0], "00112233");
  EXPECT_EQ(game.AttackerLossTable[4], "123     ");
  EXPECT_TRUE(player.messages.empty());
}

TEST_F(CrtTest, MissingFileShowsMessageAndGoesOn) {
  game.ShortMessageSeconds = 3;
  // The load still counts as successful, and the cells stay empty.
  ASSERT_TRUE(LoadCrtFile(game, player, &error));
  EXPECT_EQ(player.messages, std::vector<std::string>{"Can not find Ostrel.crt "});
  EXPECT_EQ(game.CrtTable[1][1], "");
}

TEST_F(CrtTest, NameMatchedWithoutCase) {
  folder.WriteText("OSTREL.crt", CrtText());
  ASSERT_TRUE(LoadCrtFile(game, player, &error)) << error;
  EXPECT_EQ(game.CrtTable[2][0], "2-1 ");
}

TEST_F(CrtTest, FileEndingInsideARecordIsRefused) {
  folder.WriteText("ostrel.CRT", CrtText());
  ASSERT_TRUE(LoadCrtFile(game, player, &error)) << error;
  // Taken after a good load, so the comparisons below would show even a partly overwritten table.
  const auto crt = game.CrtTable;
  const auto losses = game.AttackerLossTable;
  const std::pair<std::string, std::string> cases[] = {
      {CrtText(7, -1), "odds row 8"},
      {CrtText(11, -1), "title"},
      {CrtText(11, 3), "attacker loss row 3"},
      {CrtText(11, 4) + "\"4 CP\"\r\n", "attacker loss row 4"},
  };
  // Odds rows are numbered from 1 and loss rows from 0 in the messages: seven odds rows make row 8
  // the missing one, and three loss rows (0, 1, 2) make row 3 missing. The last case has a label
  // for row 4 but no digits.
  for (const auto& [text, fault] : cases) {
    folder.WriteText("ostrel.CRT", text);
    EXPECT_FALSE(LoadCrtFile(game, player, &error)) << fault;
    EXPECT_NE(error.find("ostrel.CRT"), std::string::npos) << error;
    EXPECT_NE(error.find(fault), std::string::npos) << error;
    EXPECT_EQ(game.CrtTable, crt);
    EXPECT_EQ(game.AttackerLossTable, losses);
  }
}

}  // namespace
}  // namespace ostrel
