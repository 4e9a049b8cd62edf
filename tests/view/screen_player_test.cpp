#include "view/screen_player.h"

#include <gtest/gtest.h>

#include "support/kit_fixture.h"
#include "view/menu_bar/menu_table.h"

namespace ostrel {
namespace {

// The rules only set the Hotseat switch; the screen's menu follows it with
// the same labels as the menu command.
TEST(ScreenPlayer, HotseatSwitchedRelabelsTheMenuItem) {
  Game game;
  ScreenState screen;
  test::TestKit tk;
  ScreenPlayer player(game, screen, tk.kit);
  BuildMenus(game, screen, player);
  for (const auto& [hotseat, label] :
       {std::pair<int16_t, const char*>{-1, "Hotseat  ON "}, {0, "Hotseat OFF "}}) {
    game.Hotseat = hotseat;
    player.HotseatSwitched();
    EXPECT_EQ(screen.MenuLabels[1][3], label);
  }
}

// Two people share the screen only while the computer plays neither side.
TEST(ScreenPlayer, TwoPeopleOnlyWithoutTheComputer) {
  const struct {
    bool axis, allied, twoPeople;
  } cases[] = {{false, false, true}, {true, false, false}, {false, true, false}, {true, true, false}};
  for (const auto& c : cases) {
    Game game;
    ScreenState screen;
    screen.ComputerPlays = {c.allied, c.axis};  // by SideToMove value: ALLIED 0, AXIS 1
    test::TestKit tk;
    ScreenPlayer player(game, screen, tk.kit);
    EXPECT_EQ(player.TwoPeopleAtTheScreen(), c.twoPeople) << c.axis << c.allied;
  }
}

}  // namespace
}  // namespace ostrel
