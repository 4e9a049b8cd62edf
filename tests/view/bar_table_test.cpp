// The menu table: labels with their exact blanks, codes, keys and bounds.
#include "view/menu_bar/menu_table.h"

#include <gtest/gtest.h>

#include "support/scripted_player.h"

namespace ostrel {
namespace {

using test::ScriptedPlayer;

struct ItemRow {
  int menu, item;
  std::string label, code;
  int key;
};

const ItemRow kTable[] = {
    {1, 0, "FILE        ", "", 0},        {1, 1, "Credits     ", "CRED", 0},
    {1, 2, "NEW Game    ", "NEWG", 0},    {1, 3, "Hotseat OFF ", "HOTS", 0},
    {1, 4, "Load      F6", "LOAD", 1064}, {1, 5, "Save      F7", "SAVE", 1065},
    {1, 6, "Quit     esc", "QUIT", 27},   {2, 0, "GAME        ", "", 0},
    {2, 1, "UNDO Move  Z", "UNDO", 90},   {2, 2, "NextPhase F2", "NEXT", 1060},
    {2, 3, "Victory Pts ", "CKVP", 0},    {2, 4, "AXIS:  Human", "AIAX", 0},
    {2, 5, "ALLIED:Human", "AIAL", 0},    {3, 0, "Options     ", "", 0},
    {3, 1, "Dots are OFF", "DOTS", 0},    {3, 2, "HEXs are OFF", "HEXS", 0},
    {3, 3, "Nums are OFF", "HEXN", 0},    {3, 4, "Minimap =OFF", "MMAP", 0},
    {3, 5, "Hex Cord =ON", "ACOR", 0},    {4, 0, "Map         ", "", 0},
    {4, 1, "Edit Colors ", "COED", 0},    {4, 2, "Co-ord Sys  ", "CORD", 0},
    {4, 3, "INC aHEX    ", "HEX+", 0},    {4, 4, "DEC aHEX    ", "HEX-", 0},
    {4, 5, "aHex =  7   ", "", 0},        {5, 0, "HELP        ", "", 0},
    {5, 1, "View CRT    ", "VCMB", 0},    {5, 2, "Help File F1", "HELP", 1059},
    {5, 3, "Save Scrn F8", "SCRN", 1066}, {5, 4, "Message Secs", "MSGL", 0},
    {5, 5, "CkDraw   off", "CKDR", 0},    {5, 6, "Game Log   L", "GLOG", 'L'},
};

Game SwitchesOff() {
  Game g;
  g.ShowMinimap = 0;
  g.AHexValue = 7;
  return g;
}

TEST(BuildMenus, TheWholeTable) {
  Game g = SwitchesOff();
  g.MenuLabels[6][6] = "stale";
  ScriptedPlayer player;
  BuildMenus(g, player);
  EXPECT_TRUE(player.log.empty());
  EXPECT_EQ(g.MenuItemCount[0], 5);
  EXPECT_EQ(g.MenuLabels[0][0], std::string(12, ' '));
  const int16_t counts[] = {5, 6, 5, 5, 5, 6, -1};
  for (int m = 1; m <= 6; ++m) EXPECT_EQ(g.MenuItemCount[size_t(m)], counts[m]) << m;
  for (const auto& r : kTable) {
    EXPECT_EQ(g.MenuLabels[size_t(r.menu)][size_t(r.item)], r.label) << r.menu << "," << r.item;
    EXPECT_EQ(g.MenuCodes[size_t(r.menu)][size_t(r.item)], r.code) << r.label;
    EXPECT_EQ(g.MenuKeys[size_t(r.menu)][size_t(r.item)], r.key) << r.label;
  }
  EXPECT_EQ(g.MenuLabels[6][6], "");
}

TEST(BuildMenus, SwitchesThatAreOnGetTheirBuildTimeLabels) {
  Game g = SwitchesOff();
  g.ShowCenterDots = -1;
  g.ShowHexsides = -1;
  g.ShowHexNumbers = -1;
  g.ShowMinimap = -1;
  g.ShowArrayCoords = -1;
  g.Hotseat = -1;
  g.CheckDraw = -1;
  g.AHexValue = -3;
  ScriptedPlayer player;
  BuildMenus(g, player);
  EXPECT_EQ(g.MenuLabels[3][1], "Dots are  ON");
  EXPECT_EQ(g.MenuLabels[3][2], "HEXs are  ON");
  EXPECT_EQ(g.MenuLabels[3][3], "Nums are  ON");
  EXPECT_EQ(g.MenuLabels[3][4], "Minimap = ON");
  EXPECT_EQ(g.MenuLabels[3][5], "ArrayCord ON");
  EXPECT_EQ(g.MenuLabels[1][3], "Hotseat OFF ");
  EXPECT_EQ(g.MenuLabels[5][5], "CkDraw   off");
  EXPECT_EQ(g.MenuLabels[4][5], "aHex = -3   ");
}

TEST(AddMenuItem, ASeventhItemIsRefused) {
  Game g = SwitchesOff();
  ScriptedPlayer player;
  BuildMenus(g, player);
  const auto before = g;
  AddMenuItem(g, player, 1, "Extra", "EXTR", 5);
  ASSERT_EQ(player.messages.size(), 1u);
  EXPECT_EQ(player.messages[0], "Extra Out of bounds");
  EXPECT_EQ(g.MenuItemCount, before.MenuItemCount);
  EXPECT_EQ(g.MenuLabels, before.MenuLabels);
  AddMenuItem(g, player, 2, "Extra long label text", "EXTR", 5);
  EXPECT_EQ(g.MenuItemCount[2], 6);
  EXPECT_EQ(g.MenuLabels[2][6], "Extra long l");
  AddMenuItem(g, player, 9, "Nowhere", "NOWH", 0);  // no such menu
  EXPECT_EQ(player.messages.back(), "Nowhere Out of bounds");
}

TEST(RelabelMenuItem, FirstMatchOrNotFound) {
  Game g = SwitchesOff();
  ScriptedPlayer player;
  BuildMenus(g, player);
  RelabelMenuItem(g, player, "Hotseat ON", "HOTS");
  EXPECT_EQ(g.MenuLabels[1][3], "Hotseat ON  ");
  const auto labels = g.MenuLabels;
  RelabelMenuItem(g, player, "Whatever", "XXXX");
  EXPECT_EQ(player.messages, std::vector<std::string>{"XXXX Not found"});
  EXPECT_EQ(g.MenuLabels, labels);
  RelabelMenuItem(g, player, "Nothing", "");  // titles are not searched
  EXPECT_EQ(g.MenuLabels[5][4], "Message Secs");
}

struct KeyCase {
  int key;
  std::string command;
};

TEST(MenuKeyLookup, EveryMenuKey) {
  Game g = SwitchesOff();
  ScriptedPlayer player;
  BuildMenus(g, player);
  const KeyCase cases[] = {{90, "UNDO"},   {1060, "NEXT"}, {27, "QUIT"},  {1059, "HELP"},
                           {1064, "LOAD"}, {1065, "SAVE"}, {1066, "SCRN"}, {65, "keep"},
                           {0, "keep"},    {-1, "keep"},   {1072, "keep"}};
  for (const auto& c : cases) {
    std::string command = "keep";
    MenuKeyLookup(g, c.key, command);
    EXPECT_EQ(command, c.command) << c.key;
  }
}

TEST(MenuKeyLookup, TheLastMatchWins) {
  Game g = SwitchesOff();
  ScriptedPlayer player;
  BuildMenus(g, player);
  AddMenuItem(g, player, 2, "Again", "AGIN", 90);
  std::string command;
  MenuKeyLookup(g, 90, command);
  EXPECT_EQ(command, "AGIN");
}

TEST(MenuBarHit, TopSixteenRowsOfTheFiveTitles) {
  Game g = SwitchesOff();
  ScriptedPlayer player;
  BuildMenus(g, player);
  EXPECT_TRUE(MenuBarHit(g, 0, 0));
  EXPECT_TRUE(MenuBarHit(g, 400, 16));
  EXPECT_FALSE(MenuBarHit(g, 401, 16));
  EXPECT_FALSE(MenuBarHit(g, 100, 17));
}

}  // namespace
}  // namespace ostrel
