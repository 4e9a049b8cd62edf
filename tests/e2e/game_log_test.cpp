// The game log viewer as a player opens it (L, or the HELP menu): every
// dialog of the game so far with its turn, side and phase, the map back as
// it was after Esc, and a new game that starts an empty log.
#include <gtest/gtest.h>

#include "base/text_util.h"
#include "e2e/play.h"
#include "support/kit_fixture.h"
#include "support/script_kit.h"

namespace ostrel {
namespace {

using test::Robot;
using namespace test::play;

// The viewer's row that shows `text` (padded to the panel), or -1.
int RowShowing(const Page& page, const std::string& text) {
  for (int row = 0; row < 25; ++row)
    if (test::ShowsText(page, 55, 71 + 16 * row, FitWidth(text, 80), 0, 4)) return row;
  return -1;
}

TEST(GameLog, TheViewerShowsTheGameSoFarAndANewGameStartsAfresh) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  Robot robot("gamelog");
  robot.Then(Start())
      .Then(Keys({"F2", "Enter"}))  // no unit has moved: CANCEL
      .Then("shot before.bmp\n" + Keys({"l"}) + "shot log.bmp\n" + Keys({"Esc"}) +
            "shot back.bmp\n")
      .Then(Menu(1, 2) + Keys({"Enter"}) + Menu(5, 6) + "shot fresh.bmp\n" + Keys({"Esc"}));  // from the HELP menu
  ASSERT_EQ(robot.Run(), 0);

  const Page log = LoadShot(robot, "log.bmp");
  const std::string stamp = FitWidth("Turn 1 AXIS Combat", 30);
  const int question = RowShowing(log, stamp + "No units have Moved. Are you sure you");
  ASSERT_GE(question, 0);
  EXPECT_EQ(RowShowing(log, std::string(30, ' ') + "really want to go to the next Phase?"),
            question + 1);
  EXPECT_EQ(RowShowing(log, std::string(30, ' ') + "=> CANCEL"), question + 2);
  // The message times asked before it, in the Movement phase; the newest last.
  const int seconds =
      RowShowing(log, FitWidth("Turn 1 AXIS Movement", 30) + "Select how many seconds to leave");
  EXPECT_GE(seconds, 0);
  EXPECT_LT(seconds, question);
  EXPECT_EQ(RowShowing(log, ""), question + 3);

  EXPECT_TRUE(LoadShot(robot, "back.bmp").px == LoadShot(robot, "before.bmp").px);
  EXPECT_EQ(RowShowing(LoadShot(robot, "fresh.bmp"), "Nothing has happened yet."), 0);
}

}  // namespace
}  // namespace ostrel
