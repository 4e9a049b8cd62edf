// The line under the map that says what is played back: drawn by the redraw
// while there is something to say and never otherwise, and a replay's pause
// and speed shown the moment they change, while the program waits.
#include "view/playback_line.h"

#include <gtest/gtest.h>

#include "drawing_fixture.h"
#include "platform/replay_backend.h"
#include "platform/script_parser.h"
#include "support/script_kit.h"
#include "support/scripted_player.h"
#include "view/map_redraw.h"
#include "view/menu_bar/menu_table.h"

namespace ostrel {
namespace {

constexpr int kTextX = 14, kTextY = 583, kChars = 94;

::testing::AssertionResult LineShows(const Page& page, const std::string& note) {
  return test::ShowsText(page, kTextX, kTextY, FitWidth(note, kChars), 3, 4);
}

// Every pixel of the strip below the scroll bar has colour 0.
bool StripBlank(const Page& page) {
  for (int y = 579; y < kScreenH; ++y)
    for (int x = 0; x < kScreenW; ++x)
      if (page.At(x, y) != 0) return false;
  return true;
}

TEST(PlaybackLine, TheRedrawShowsANoteAndNothingWithout) {
  Game game = test::SmallGame();
  ScreenState screen = test::SmallScreen(game);
  test::TestKit tk;
  test::ScriptedPlayer player;
  BuildMenus(game, screen, player);
  tk.kit.SelectFont(0);  // as start-up leaves it: the redraw's texts use it
  MapRedraw(game, screen, tk.kit);
  EXPECT_TRUE(StripBlank(tk.kit.PageAt(tk.kit.ShownPage())));

  const Page plain = tk.kit.PageAt(tk.kit.ShownPage());
  screen.PlaybackNote = "Replaying the opponent's turn (AXIS, turn 1): 3 of 40 actions";
  MapRedraw(game, screen, tk.kit);
  const Page& noted = tk.kit.PageAt(tk.kit.ShownPage());
  EXPECT_TRUE(LineShows(noted, screen.PlaybackNote));
  EXPECT_EQ(tk.kit.SelectedFont(), 0);
  // Nothing else on the screen changes.
  for (int y = 0; y < 579; ++y)
    for (int x = 0; x < kScreenW; ++x) ASSERT_EQ(noted.At(x, y), plain.At(x, y)) << x << "," << y;
}

// A recording played in a window: Space pauses it, + doubles the speed. The
// window's keys come in while the replay waits, paused, for the next key.
TEST(PlaybackLine, AReplaysPauseAndSpeedShowTheMomentTheyChange) {
  test::TestBackend window;
  std::vector<ScriptStep> steps;
  std::string error;
  ASSERT_TRUE(ParseScript("wait 0.5\nmove 5 5\n", "replay", ".", &steps, &error)) << error;
  ReplayBackend replay(window, std::move(steps));
  Kit kit(replay);
  ASSERT_TRUE(LoadConsoleFonts(kit, &error)) << error;
  ScreenState screen;
  replay.onNote = [&](const std::string& note) { ShowPlaybackNote(screen, kit, note); };
  const std::string paused = "Replay x1, paused (Space pauses, + and - change the speed)";
  const std::string faster = "Replay x2 (Space pauses, + and - change the speed)";
  bool pausedShown = false;
  int pumps = 0;
  window.onPump = [&](InputState& in) {
    ++pumps;
    if (pumps == 5) in.keys.push_back(KeyPress{' ', 57});
    if (pumps == 20) {  // still paused: the program has not polled since
      pausedShown = LineShows(window.lastPage, paused) && replay.Paused();
      in.keys.push_back(KeyPress{' ', 57});
      in.keys.push_back(KeyPress{'+', 78});
    }
  };
  replay.Announce();
  EXPECT_TRUE(LineShows(window.lastPage, "Replay x1 (Space pauses, + and - change the speed)"));
  for (int i = 0; i < 30; ++i) kit.Poll();
  EXPECT_TRUE(pausedShown);
  EXPECT_EQ(screen.PlaybackNote, faster);
  EXPECT_TRUE(LineShows(window.lastPage, faster));
  while (!replay.Live()) kit.Poll();  // the recording used up: the game is live
  EXPECT_EQ(screen.PlaybackNote, "");
  EXPECT_TRUE(StripBlank(window.lastPage));
}

}  // namespace
}  // namespace ostrel
