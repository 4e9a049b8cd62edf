// The Movement phase worked with real clicks: a script drives the kit, a
// small loop hands the buttons and the hex under the pointer to the
// handler, and the Player shows the real dialogs, redraw and pop-ups.
#include <gtest/gtest.h>

#include "state/player.h"
#include "ui/dialogs.h"
#include "view/hex_geometry.h"
#include "view/click_actions.h"
#include "view/map_redraw.h"
#include "view/posture_menu.h"
#include "view/stack_chooser.h"
#include "popup_fixture.h"
#include "rules/reach.h"

namespace ostrel {
namespace {

class KitPlayer : public Player {
 public:
  KitPlayer(Game& game, const ScreenState& screen, Kit& kit)
      : game_(game), screen_(screen), kit_(kit) {}
  void MessageBox(const std::string& text, int seconds) override {
    ostrel::MessageBox(kit_, text, seconds);
  }
  int ButtonDialog(const std::vector<std::string>& lines,
                   const std::vector<std::string>& buttons) override {
    return ostrel::ButtonDialog(kit_, lines, buttons);
  }
  void Redraw() override { MapRedraw(game_, screen_, kit_); }
  void WaitRelease() override { WaitForRelease(kit_); }
  int ShiftState() override { return kit_.ShiftState(); }
  void Beep() override { kit_.Beep(); }
  int ChooseFromStack(int count, int unit) override {
    return ChooseFromStackScreen(game_, screen_, kit_, count, unit);
  }
  int PostureMenu(int unit) override { return PostureMenuScreen(game_, screen_, kit_, unit); }
  void HotseatScreen() override {}

 private:
  Game& game_;
  const ScreenState& screen_;
  Kit& kit_;
};

// Hex (c, r) of the 40 x 44 grid has its centre at (30 + 40c, 110 + 44r)
// for odd c and 22 pixels higher for even c.
std::string At(int c, int r) {
  return std::to_string(30 + 40 * c) + " " + std::to_string(110 + 44 * r - (c % 2 ? 0 : 22));
}

struct ClickGame : test::PopupGame {
  explicit ClickGame(const std::string& script) : PopupGame(script), player(game, screen, sk.kit) {
    game.MapColumns = 30;
    game.MapRows = 15;
    test::SizeLayers(game);
    game.TerrainMap.Fill(kClear);
    game.ControlMap.Fill(-1);
    game.ReachMap.Fill(-1);
    test::FitView(game, screen);
    screen.ShowMinimap = 0;
    game.Phase = 2;
  }
  // A unit as Add gives it, ready to move with 4 points.
  int AddMover(int nationality, int type, int c, int r, int strength) {
    return test::AddUnit(game, {.nationality = static_cast<int16_t>(nationality),
                                .type = static_cast<int16_t>(type),
                                .column = static_cast<int16_t>(c),
                                .row = static_cast<int16_t>(r),
                                .strength = strength,
                                .allowance = 4,
                                .division = "  7",
                                .designation = "1",
                                .size = 0,
                                .ready = true});
  }
  // The main loop's share: every pass hands the pointer's hex and the
  // buttons to the handler, until the script runs out.
  void Play() {
    RefreshMaps(game, player, 0);
    MapRedraw(game, screen, sk.kit);
    const bool ranOut = test::RanOut([&] {
      for (;;) {
        sk.kit.UpdateMouse();
        const int x = sk.kit.MouseX(), y = sk.kit.MouseY();
        if (x < 10 || x > 760 || y < 110 || y > 570) continue;
        ScreenToHex(game, screen, x, y, screen.ScrollX, screen.ScrollY);
        MovementMapClick(game, player, sk.kit.MouseButtons(), screen.HexColumn, screen.HexRow,
                         ShiftState(sk.kit));
      }
    });
    EXPECT_TRUE(ranOut);
  }
  KitPlayer player;
};

TEST(MovementClicks, SelectAndMoveActOncePerClick) {
  // A selecting press held for half a second is not also a move of length
  // zero on the passes that follow.
  ClickGame held("move " + At(4, 4) + "\ndown left\nwait 0.5\nup\nwait 0.2\n");
  const int a = held.AddMover(kGerman, kInf, 4, 4, 4);
  held.Play();
  EXPECT_EQ(held.game.SelectedUnit, a);
  EXPECT_EQ(held.game.ActionIndex, 2);
  EXPECT_EQ(held.game.NothingMovedYet, -1);

  ClickGame g("click " + At(4, 4) + " left\n" + "move " + At(4, 6) +
              "\ndown left\nwait 0.5\nup\nwait 0.2\n");
  const int b = g.AddMover(kGerman, kInf, 4, 4, 4);
  g.Play();
  EXPECT_EQ(g.game.Units[b].Column, 4);
  EXPECT_EQ(g.game.Units[b].Row, 6);
  EXPECT_EQ(g.game.Units[b].MovesLeft, 2);
  EXPECT_EQ(g.game.SelectedUnit, b);
  EXPECT_EQ(g.game.NothingMovedYet, 0);
}

TEST(MovementClicks, PostureMenuOnTheSelectedUnitTakesItsOwnClicks) {
  // Select, then a right press on the unit's own hex opens the menu; the
  // left click on DEFEND must not reach the map as a move of length zero.
  // Hex (4, 4): menu at (230, 192), DEFEND at y = 228..243.
  ClickGame g("hold ctrl\nclick " + At(4, 4) + " left\nrelease ctrl\n" +  // the top unit
              "move " + At(4, 4) + "\ndown right\nwait 0.3\nup\n" +
              "move 240 232\ndown left\nwait 0.3\nup\nwait 0.2\n");  // held a while
  const int a = g.AddMover(kGerman, kInf, 4, 4, 6);
  const int b = g.AddMover(kGerman, kTank, 4, 4, 4);
  g.game.AttackOrders[a] = {0, 405, 4};
  g.Play();
  EXPECT_EQ(g.game.Units[a].Posture, 2);
  EXPECT_EQ(g.game.Units[b].Posture, 2);
  EXPECT_EQ(g.game.AttackOrders[a][1], 405);  // no move of length zero
  EXPECT_EQ(g.game.NothingMovedYet, -1);
  EXPECT_EQ(g.game.SelectedUnit, a);
}

TEST(MovementClicks, ShiftClickOnAnAlikeStackShowsTheChooser) {
  // Hex (4, 4): two counters in a box from (230, 294); the second at x 288.
  ClickGame g("hold shift\nclick " + At(4, 4) + " left\nrelease shift\n" +
              "shot chooser\nclick 300 310 left\nwait 0.2\n");
  g.AddMover(kGerman, kInf, 4, 4, 4);
  const int b = g.AddMover(kGerman, kInf, 4, 4, 4);
  g.Play();
  EXPECT_EQ(g.game.SelectedUnit, b);
  EXPECT_EQ(g.game.ActionIndex, 2);
  EXPECT_EQ(g.sk.shots.at("chooser").page.At(230, 294), 0);
}

}  // namespace
}  // namespace ostrel
