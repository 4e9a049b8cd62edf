// The menu table: labels with their exact blanks, codes, keys and bounds.
#include "view/menu_bar/menu_table.h"

#include <gtest/gtest.h>

#include "support/scripted_player.h"

namespace ostrel {
namespace {

using test::ScriptedPlayer;

// Both indices address MenuLabels, MenuCodes and MenuKeys alike. Item 0 is the menu's title, with
// an empty code and key 0.
struct ItemRow {
  int menu, item;
  std::string label, code;
  int key;
};

// Labels are 12 characters wide and compared exactly, so a lost trailing blank fails the test. The
// aHex line has an empty code although it is not a title, and its 7 comes from SwitchesOff().
const ItemRow kTable[] = {
    {1, 0, "FILE        ", "", 0},        {1, 1, "Credits     ", "CRED", 0},
    {1, 2, "NEW Game    ", "NEWG", 0},    {1, 3, "Hotseat OFF ", "HOTS", 0},
    {1, 4, "Load      F6", "LOAD", 1064}, {1, 5, "Save      F7", "SAVE", 1065},
    {1, 6, "Quit     esc", "QUIT", 27},   {2, 0, "GAME        ", "", 0},
    {2, 1, "UNDO Move  Z", "UNDO", 90},   {2, 2, "NextPhase F2", "NEXT", 1060},
    {2, 3, "Victory Pts ", "CKVP", 0},    {2, 4, "AXIS:  Human", "AIAX", 0},
    {2, 5, "ALLIED:Human", "AIAL", 0},    {2, 6, "Level normal", "AILV", 0},
    {3, 0, "Options     ", "", 0},
    {3, 1, "Dots are OFF", "DOTS", 0},    {3, 2, "HEXs are OFF", "HEXS", 0},
    {3, 3, "Nums are OFF", "HEXN", 0},    {3, 4, "Minimap =OFF", "MMAP", 0},
    {3, 5, "Hex Cord =ON", "ACOR", 0},    {3, 6, "Follow  = ON", "FOLW", 0},
    {4, 0, "Map         ", "", 0},
    {4, 1, "Edit Colors ", "COED", 0},    {4, 2, "Co-ord Sys  ", "CORD", 0},
    {4, 3, "INC aHEX    ", "HEX+", 0},    {4, 4, "DEC aHEX    ", "HEX-", 0},
    {4, 5, "aHex =  7   ", "", 0},        {5, 0, "HELP        ", "", 0},
    {5, 1, "View CRT    ", "VCMB", 0},    {5, 2, "Help File F1", "HELP", 1059},
    {5, 3, "Save Scrn F8", "SCRN", 1066}, {5, 4, "Message Secs", "MSGL", 0},
    {5, 5, "CkDraw   off", "CKDR", 0},    {5, 6, "Game Log   L", "GLOG", 'L'},
};

// Sets two fields; the other switches rely on ScreenState's defaults, which must be off for the
// OFF labels in kTable to match.
ScreenState SwitchesOff() {
  ScreenState v;
  v.ShowMinimap = 0;
  v.AHexValue = 7;
  return v;
}

TEST(BuildMenus, TheWholeTable) {
  Game g;
  ScreenState v = SwitchesOff();
  // Left over in a slot past the five menus, to prove that BuildMenus empties slots it does not
  // fill; checked at the end of the test.
  v.MenuLabels[6][6] = "stale";
  ScriptedPlayer player;
  BuildMenus(g, v, player);
  EXPECT_TRUE(player.log.empty());
  EXPECT_EQ(v.MenuItemCount[0], 5);
  EXPECT_EQ(v.MenuLabels[0][0], std::string(12, ' '));
  // A count is the index of the last item, not the number of entries: menu 1 has a title and six
  // items, rows 0 to 6, and counts 6. Menu 6 has not even a title and counts -1.
  const int16_t counts[] = {5, 6, 6, 6, 5, 6, -1};
  for (int m = 1; m <= 6; ++m) EXPECT_EQ(v.MenuItemCount[size_t(m)], counts[m]) << m;
  for (const auto& r : kTable) {
    EXPECT_EQ(v.MenuLabels[size_t(r.menu)][size_t(r.item)], r.label) << r.menu << "," << r.item;
    EXPECT_EQ(v.MenuCodes[size_t(r.menu)][size_t(r.item)], r.code) << r.label;
    EXPECT_EQ(v.MenuKeys[size_t(r.menu)][size_t(r.item)], r.key) << r.label;
  }
  EXPECT_EQ(v.MenuLabels[6][6], "");
}

TEST(BuildMenus, SwitchesThatAreOnGetTheirBuildTimeLabels) {
  Game g;
  ScreenState v = SwitchesOff();
  v.ShowCenterDots = -1;
  v.ShowHexsides = -1;
  v.ShowHexNumbers = -1;
  v.ShowMinimap = -1;
  v.ShowArrayCoords = -1;
  // Hotseat and CheckDraw are on as well, yet their labels below still read OFF: BuildMenus writes
  // the same text for them in either state.
  g.Hotseat = -1;
  v.CheckDraw = -1;
  v.AHexValue = -3;
  ScriptedPlayer player;
  BuildMenus(g, v, player);
  EXPECT_EQ(v.MenuLabels[3][1], "Dots are  ON");
  EXPECT_EQ(v.MenuLabels[3][2], "HEXs are  ON");
  EXPECT_EQ(v.MenuLabels[3][3], "Nums are  ON");
  EXPECT_EQ(v.MenuLabels[3][4], "Minimap = ON");
  EXPECT_EQ(v.MenuLabels[3][5], "ArrayCord ON");
  EXPECT_EQ(v.MenuLabels[1][3], "Hotseat OFF ");
  EXPECT_EQ(v.MenuLabels[5][5], "CkDraw   off");
  EXPECT_EQ(v.MenuLabels[4][5], "aHex = -3   ");
}

TEST(AddMenuItem, ASeventhItemIsRefused) {
  Game g;
  ScreenState v = SwitchesOff();
  ScriptedPlayer player;
  BuildMenus(g, v, player);
  const auto before = g;
  const auto beforeScreen = v;
  // Menu 1 already ends at item 6, the last slot, so counts and labels must stay as they were. The
  // message repeats the label as passed in, without padding.
  AddMenuItem(g, v, player, 1, "Extra", "EXTR", 5);
  ASSERT_EQ(player.messages.size(), 1u);
  EXPECT_EQ(player.messages[0], "Extra Out of bounds");
  EXPECT_EQ(v.MenuItemCount, beforeScreen.MenuItemCount);
  EXPECT_EQ(v.MenuLabels, beforeScreen.MenuLabels);
  // Menu 4 ends at item 5, so one slot is free, and the label is cut to 12 characters.
  AddMenuItem(g, v, player, 4, "Extra long label text", "EXTR", 5);
  EXPECT_EQ(v.MenuItemCount[4], 6);
  EXPECT_EQ(v.MenuLabels[4][6], "Extra long l");
  AddMenuItem(g, v, player, 9, "Nowhere", "NOWH", 0);  // no such menu
  EXPECT_EQ(player.messages.back(), "Nowhere Out of bounds");
}

TEST(RelabelMenuItem, FirstMatchOrNotFound) {
  Game g;
  ScreenState v = SwitchesOff();
  ScriptedPlayer player;
  BuildMenus(g, v, player);
  RelabelMenuItem(g, v, player, "Hotseat ON", "HOTS");
  EXPECT_EQ(v.MenuLabels[1][3], "Hotseat ON  ");
  const auto labels = v.MenuLabels;
  RelabelMenuItem(g, v, player, "Whatever", "XXXX");
  EXPECT_EQ(player.messages, std::vector<std::string>{"XXXX Not found"});
  EXPECT_EQ(v.MenuLabels, labels);
  RelabelMenuItem(g, v, player, "Nothing", "");  // titles are not searched
  EXPECT_EQ(v.MenuLabels[5][4], "Message Secs");
}

struct KeyCase {
  int key;
  std::string command;
};

TEST(MenuKeyLookup, EveryMenuKey) {
  Game g;
  ScreenState v = SwitchesOff();
  ScriptedPlayer player;
  BuildMenus(g, v, player);
  // The last four keys belong to no item. Key 0 matters because many items store 0 for having no
  // key, and it must not match them.
  const KeyCase cases[] = {{90, "UNDO"},   {1060, "NEXT"}, {27, "QUIT"},  {1059, "HELP"},
                           {1064, "LOAD"}, {1065, "SAVE"}, {1066, "SCRN"}, {65, "keep"},
                           {0, "keep"},    {-1, "keep"},   {1072, "keep"}};
  for (const auto& c : cases) {
    std::string command = "keep";
    MenuKeyLookup(v, c.key, command);
    EXPECT_EQ(command, c.command) << c.key;
  }
}

TEST(MenuKeyLookup, TheLastMatchWins) {
  Game g;
  ScreenState v = SwitchesOff();
  ScriptedPlayer player;
  BuildMenus(g, v, player);
  // Key 90 now belongs to UNDO in menu 2 and AGIN in menu 4. The lookup goes on after a match and
  // overwrites the command, so the later item wins.
  AddMenuItem(g, v, player, 4, "Again", "AGIN", 90);
  std::string command;
  MenuKeyLookup(v, 90, command);
  EXPECT_EQ(command, "AGIN");
}

TEST(MenuBarHit, TopSixteenRowsOfTheFiveTitles) {
  Game g;
  ScreenState v = SwitchesOff();
  ScriptedPlayer player;
  BuildMenus(g, v, player);
  // Both limits are inclusive: (400, 16) hits, one pixel further right or down misses.
  EXPECT_TRUE(MenuBarHit(v, 0, 0));
  EXPECT_TRUE(MenuBarHit(v, 400, 16));
  EXPECT_FALSE(MenuBarHit(v, 401, 16));
  EXPECT_FALSE(MenuBarHit(v, 100, 17));
}

}  // namespace
}  // namespace ostrel
