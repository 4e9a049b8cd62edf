// Hotseat: after the hand-over screen the next player must not see the
// previous player's map; the screen stays blank under the announcements
// until the new player's own map is drawn.
#include <gtest/gtest.h>

#include "e2e/play.h"
#include "platform/types.h"
#include "support/kit_fixture.h"
#include "support/script_kit.h"

namespace ostrel {
namespace {

using test::Robot;
using namespace test::play;

TEST(Hotseat, TheNextPlayerNeverSeesThePreviousPlayersMap) {
  if (!test::BundledScenarioBuilt()) GTEST_SKIP() << "the bundled scenario is not built";
  Robot robot("hotseat");
  robot.Then(Start() + Menu(1, 3))                        // Hotseat  ON
      .Then(Keys({"F2", "Space", "Enter"}))                // PROCEED without a move
      .Then(Keys({"F2"}) + "wait 4\n" + Keys({"Enter"}))   // supply report; hotseat ON again
      .Then("shot handover.bmp\n" + Keys({"Space"}))       // the hand-over screen, a key
      .Then("shot victory.bmp\n")                          // under the victory report
      .Then([](Game& g) {
        EXPECT_EQ(g.SideToMove, kAllied);
        EXPECT_EQ(g.Hotseat, -1);
        return Keys({"Enter"}) + "shot allied.bmp\n";
      });
  ASSERT_EQ(robot.Run(), 0);
  Page handover, victory, allied;
  std::string error;
  for (auto [file, page] : {std::pair{"handover.bmp", &handover}, std::pair{"victory.bmp", &victory},
                            std::pair{"allied.bmp", &allied}}) {
    test::TestBackend backend;
    Kit kit(backend);
    ASSERT_TRUE(kit.LoadBmp((robot.Dir() / file).string(), 0, 0, &error)) << error;
    *page = kit.PageAt(kit.DrawPage());
  }
  // The hand-over screen names the side to play, under its two lines.
  EXPECT_TRUE(test::ShowsText(handover, 300, 200, "New Player Turn", 3, 0));
  EXPECT_TRUE(test::ShowsText(handover, 300, 252, "Next to play: ALLIED", 3, 0));
  // Outside the dialog the screen is blank while the report is up ...
  for (int y = 0; y < kScreenH; y += 7)
    for (int x = 0; x < 120; x += 5) ASSERT_EQ(victory.At(x, y), 0) << x << "," << y;
  // ... and the new player's map follows.
  int lit = 0;
  for (int y = 120; y < 560; y += 7)
    for (int x = 20; x < 120; x += 5) lit += allied.At(x, y) != 0;
  EXPECT_GT(lit, 100);
  const auto log = robot.Log();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(), [](const std::string& l) {
    return l.rfind("dialog:  Victory Point Total ", 0) == 0;
  }));
}

}  // namespace
}  // namespace ostrel
