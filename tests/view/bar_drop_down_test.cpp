// The open menu, worked with the pointer, the arrow keys, Esc, Enter and Alt
// through scripts; the screen beneath is put back exactly.
#include <gtest/gtest.h>

#include "support/script_kit.h"
#include "view/menu_bar/drop_down_menu.h"
#include "view/menu_bar/menu_bar.h"
#include "view/menu_bar/menu_table.h"
#include "support/scripted_player.h"

namespace ostrel {
namespace {

using test::RanOut;
using test::ScriptKit;
using test::ShowsText;

struct Menu {
  ScriptKit s;
  Game game;
  ScreenState screen;
  Page before;
  explicit Menu(const std::string& script) : s(script) {
    test::ScriptedPlayer player;
    screen.ShowMinimap = 0;
    BuildMenus(game, screen, player);
    s.PaintPattern();
    s.kit.ShowPage(0);
    before = s.Screen();
  }
  // Opens menu `menu` and returns the command it gives.
  std::string Run(const std::string& menu = " 1") {
    std::string command = menu;
    EXPECT_FALSE(RanOut([&] { DropDownMenu(screen, s.kit, command); }));
    EXPECT_EQ(s.Screen().px, before.px) << "screen not restored";
    return command;
  }
};

// The menu waits for the opening click's release before its loop: steps
// after a few idle polls come when the loop is running.
const std::string kSettle = "wait 0\nwait 0\nwait 0\n";

struct MenuCase {
  const char* name;
  std::string script;
  std::string open;
  std::string command;
};

TEST(DropDownMenu, ChoosesFromThePointer) {
  const MenuCase cases[] = {
      {"click on the title row", "move 10 5\n" + kSettle + "down left\nup\n", " 1", ""},
      {"y = 24 rounds 1.5 up to 2", "move 10 24\n" + kSettle + "down left\nup\n", " 1", "NEWG"},
      {"y = 40 rounds 2.5 down to 2", "move 10 40\n" + kSettle + "down left\nup\n", " 1", "NEWG"},
      {"y = 41 is item 3", "move 10 41\n" + kSettle + "down left\nup\n", " 1", "HOTS"},
      {"sideways to another menu", "move 90 37\n" + kSettle + "down left\nup\n", " 1", "NEXT"},
      {"below the last item", "move 90 116\n" + kSettle + "down left\nup\n", " 1", ""},
      {"right of the bar", "move 420 40\n" + kSettle + "down left\nup\n", " 1", ""},
      {"just inside the bar", "move 400 40\n" + kSettle + "down left\nup\n", " 1", "HELP"},
      {"the last item of menu 1", "move 10 100\n" + kSettle + "down left\nup\n", " 1", "QUIT"},
      {"Esc on the title row", "move 10 5\n" + kSettle + "key Esc\n", " 1", ""},
      {"Esc chooses the item under the pointer", "move 90 37\n" + kSettle + "key Esc\n", " 1", "NEXT"},
      {"Enter likewise", "move 170 21\n" + kSettle + "key Enter\n", " 1", "DOTS"},
      {"x = 500 keeps menu 5", "move 500 40\n" + kSettle + "key Enter\n", " 1", "HELP"},
      {"Right in the last menu", "move 325 21\n" + kSettle + "key Right\nkey Enter\n", " 5", "VCMB"},
      {"Up on item 1", "move 5 21\n" + kSettle + "key Up\nkey Enter\n", " 1", "CRED"},
      {"Down stops at the last item", "move 90 21\n" + kSettle + "key Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Down\nkey Enter\n", " 2", "AILV"},
      {"Left then Down", "move 90 21\n" + kSettle + "key Left\nkey Down\nkey Enter\n", " 2", "NEWG"},
      {"Alt opening at (5, 21)", "move 5 21\nhold alt\n" + kSettle + "release alt\n", " 1", "CRED"},
  };
  for (const auto& c : cases) {
    Menu m(c.script);
    EXPECT_EQ(m.Run(c.open), c.command) << c.name;
  }
}

TEST(DropDownMenu, TheArrowKeysMoveThePointer) {
  // Down: item 2 of menu 1, pointer to (5, 37); Right: menu 2, (85, 37).
  Menu m("move 5 21\nkey Down\nkey Right\nkey Esc\n");
  EXPECT_EQ(m.Run(), "NEXT");
  EXPECT_EQ(m.s.kit.MouseX(), 85);
  EXPECT_EQ(m.s.kit.MouseY(), 37);
}

TEST(DropDownMenu, DrawnCompleteOnTheHiddenPage) {
  Menu m("move 90 37\n" + kSettle + "shot open\nkey Esc\n");
  const int shownBefore = m.s.kit.ShownPage();
  EXPECT_EQ(m.Run(), "NEXT");
  const test::Shot& shot = m.s.shots.at("open");
  const Page& p = shot.page;
  EXPECT_TRUE(shot.pointerVisible);
  // Titles are 12 cells 80 pixels apart: the next one covers the last two.
  EXPECT_TRUE(ShowsText(p, 0, 0, "FILE      ", 0, 207));
  EXPECT_TRUE(ShowsText(p, 80, 0, "GAME      ", 4, 207));  // the open menu
  EXPECT_TRUE(ShowsText(p, 320, 0, "HELP        ", 0, 207));
  EXPECT_TRUE(ShowsText(p, 80, 16, "UNDO Move  Z", 0, 207));
  EXPECT_TRUE(ShowsText(p, 80, 32, "NextPhase F2", 0, 4));  // highlighted
  EXPECT_TRUE(ShowsText(p, 80, 48, "Victory Pts ", 0, 207));
  EXPECT_TRUE(ShowsText(p, 80, 80, "ALLIED:Human", 0, 207));
  EXPECT_TRUE(ShowsText(p, 80, 96, "Level normal", 0, 207));
  EXPECT_EQ(p.At(80, 112), m.before.At(80, 112));  // the screen beneath
  EXPECT_EQ(p.At(0, 16), m.before.At(0, 16));
  // A margin of each item's face left of its first letter, so that a stroke
  // in the glyph's first column stands out from the map behind.
  for (int x : {77, 79}) {
    EXPECT_EQ(p.At(x, 20), 207) << x;
    EXPECT_EQ(p.At(x, 36), 4) << x;  // the highlighted item's
    EXPECT_EQ(p.At(x, 95), 207) << x;
  }
  EXPECT_EQ(p.At(76, 20), m.before.At(76, 20));
  EXPECT_EQ(p.At(79, 112), m.before.At(79, 112));
  // Each drawing toggles the page; the screen is put back on the shown one.
  EXPECT_EQ(m.s.kit.DrawPage(), m.s.kit.ShownPage());
  (void)shownBefore;
}

TEST(DropDownMenu, LeavesTheFontAsItWas) {
  Menu m("move 90 37\nkey Esc\n");
  m.s.kit.SelectFont(0);
  m.Run();
  EXPECT_EQ(m.s.kit.SelectedFont(), 0);
}

TEST(DrawMenuBar, FiveTitlesInTheFontInForce) {
  Menu m("");
  m.s.kit.SelectFont(1);
  DrawMenuBar(m.screen, m.s.kit);
  const Page& p = m.s.kit.PageAt(m.s.kit.DrawPage());
  const char* titles[] = {"FILE        ", "GAME        ", "Options     ", "Map         ",
                          "HELP        "};
  for (int i = 0; i < 5; ++i) {
    const std::string shown = i < 4 ? std::string(titles[i]).substr(0, 10) : titles[i];
    EXPECT_TRUE(ShowsText(p, 80 * i, 0, shown, 0, 207));
  }
  EXPECT_EQ(p.At(416, 0), m.before.At(416, 0));
  EXPECT_EQ(p.At(0, 16), m.before.At(0, 16));
}

}  // namespace
}  // namespace ostrel
