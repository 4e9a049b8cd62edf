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
  test::TestKit tk;
  int newGames = 0;
  ScreenPlayer player(game, tk.kit, [&newGames](Player&) { ++newGames; });
  BuildMenus(game, player);
  for (const auto& [hotseat, label] :
       {std::pair<int16_t, const char*>{-1, "Hotseat  ON "}, {0, "Hotseat OFF "}}) {
    game.Hotseat = hotseat;
    player.HotseatSwitched();
    EXPECT_EQ(game.MenuLabels[1][3], label);
  }
  player.NewGame();
  EXPECT_EQ(newGames, 1);
}

}  // namespace
}  // namespace ostrel
