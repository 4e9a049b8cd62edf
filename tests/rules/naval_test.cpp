#include "rules/naval.h"

#include <gtest/gtest.h>

#include "recording_player.h"

namespace ostrel {
namespace {

using test::RecordingPlayer;
using test::ScriptedPlayer;

const char* kFireQuestion =
    "dialog:  US Navy Offensive fire can | only be used once per turn.| To you wish to use it now? |";

class NavalTest : public ::testing::Test {
 protected:
  NavalTest() {
    game.UnitCount = 3;
    game.StackMap.Resize(30, 20);
  }
  void Place(int n, int nationality, int column, int row, int strength = 4) {
    UnitRecord& u = game.Units[n];
    u.Nationality = static_cast<int16_t>(nationality);
    u.Column = static_cast<int16_t>(column);
    u.Row = static_cast<int16_t>(row);
    u.Strength = static_cast<int16_t>(strength);
  }
  // The naval support with the fire question left to the player.
  int Support(Player& p, int unit) {
    std::optional<bool> fire;
    return NavalSupport(game, p, unit, fire);
  }
  int Support(int unit) { return Support(player, unit); }
  Game game;
  RecordingPlayer player;
};

TEST_F(NavalTest, AmericanDefenderNextToSupportHexGetsFourPoints) {
  Place(1, kAmerican, 9, 12);  // (9, 11) is straight above
  EXPECT_EQ(Support(1), -4);
  EXPECT_EQ(player.Shown(), (std::vector<std::string>{
                                "message: American Unit receives |Naval support (+4 Cps)"}));
  EXPECT_EQ(player.seconds, (std::vector<int>{3}));
  // No memory: the next combat gets it again.
  EXPECT_EQ(Support(1), -4);
}

// The support hexes lie in neighbouring pairs, so a unit on one is always
// next to the other; the hex itself is checked with the fire hexes below.
TEST_F(NavalTest, SupportHexesCoverEachOther) {
  Place(1, kAmerican, 9, 11);
  EXPECT_EQ(Support(1), -4);
}

TEST_F(NavalTest, NoSupportAwayOrForBritishOrCanadian) {
  struct Case {
    int nationality, column, row;
  } cases[] = {
      {kAmerican, 5, 5},    // far away
      {kBritish, 9, 12},    // next to (9, 11)
      {kCanadian, 14, 14},  // next to (14, 13)
  };
  for (const Case& c : cases) {
    ScriptedPlayer p;
    Place(1, c.nationality, c.column, c.row);
    EXPECT_EQ(Support(p, 1), 0) << c.nationality << " " << c.column << "," << c.row;
    EXPECT_TRUE(p.log.empty());
  }
}

TEST_F(NavalTest, OffensiveFireOncePerTurn) {
  Place(1, kGerman, 11, 12);  // next to (11, 11)
  Place(2, kItalian, 10, 10);  // next to (9, 10) (odd column 9: (9, 10) is up-left of even column 10
  player.dialogAnswers = {1};
  EXPECT_EQ(Support(1), 6);
  EXPECT_EQ(game.NavyFireUsed, -1);
  ASSERT_EQ(player.log.size(), 1u);
  EXPECT_EQ(player.log[0], std::string(kFireQuestion) + " => 1   FIRE!  ");
  // A second combat in the same turn asks nothing and gets nothing.
  EXPECT_EQ(Support(2), 0);
  EXPECT_EQ(Support(1), 0);
  EXPECT_EQ(player.log.size(), 1u);
}

TEST_F(NavalTest, SaveItKeepsTheFireForLater) {
  Place(1, kGerman, 15, 13);  // next to (15, 12)
  player.dialogAnswers = {2, 1};
  EXPECT_EQ(Support(1), 0);
  EXPECT_EQ(game.NavyFireUsed, 0);
  EXPECT_EQ(Support(1), 6);
  EXPECT_EQ(game.NavyFireUsed, -1);
  EXPECT_EQ(player.log.size(), 2u);
}

TEST_F(NavalTest, AGivenFireAnswerAsksNothing) {
  Place(1, kGerman, 11, 12);
  for (const bool given : {false, true}) {
    std::optional<bool> fire = given;
    EXPECT_EQ(NavalSupport(game, player, 1, fire), given ? 6 : 0);
    EXPECT_EQ(fire, given);
  }
  EXPECT_EQ(game.NavyFireUsed, -1);
  EXPECT_TRUE(player.log.empty());
  // Asked, the answer is filled in.
  game.NavyFireUsed = 0;
  player.dialogAnswers = {2};
  std::optional<bool> fire;
  EXPECT_EQ(NavalSupport(game, player, 1, fire), 0);
  EXPECT_EQ(fire, false);
}

TEST_F(NavalTest, AxisDefenderOnFireHexOrAwayAsksNothing) {
  // (14, 12) and (15, 12) are neighbours; (9, 10) and (11, 11) stand alone.
  for (const NavalHex h : {NavalHex{9, 10}, NavalHex{11, 11}}) {
    Place(1, kGerman, h.column, h.row);
    EXPECT_EQ(Support(1), 0) << h.column << "," << h.row;
  }
  Place(1, kItalian, 1, 1);
  EXPECT_EQ(Support(1), 0);
  EXPECT_TRUE(player.log.empty());
  EXPECT_EQ(Support(0), 0);
  EXPECT_EQ(Support(500), 0);
}

TEST(StrengthBand, Bands) {
  const std::pair<int, const char*> cases[] = {
      {0, "Estimated Enemy Strength: 0"},   {1, "Estimated Enemy Strength: 2"},
      {3, "Estimated Enemy Strength: 2"},   {4, "Estimated Enemy Strength: 6 "},
      {8, "Estimated Enemy Strength: 6 "},  {9, "Estimated Enemy Strength: 12 "},
      {15, "Estimated Enemy Strength: 12 "}, {16, "Estimated Enemy Strength: 20 "},
      {-3, "Estimated Enemy Strength: 20 "},
  };
  for (const auto& [s, text] : cases) EXPECT_EQ(StrengthBandText(s), text) << s;
}

TEST_F(NavalTest, EstimateShowsBandAndDeclaredAttacksWhileHeld) {
  game.StackMap(4, 5) = 7 * 256 + 2;
  game.AttackOrders[1] = {0, 405, 3};
  game.AttackOrders[2] = {0, 405, 4};
  game.AttackOrders[3] = {0, 406, 1};
  Place(1, kAmerican, 4, 4, 5);
  Place(2, kAmerican, 3, 5, 6);
  Place(3, kAmerican, 4, 7, 9);
  const Game before = game;
  StrengthEstimate(game, player, 4, 5);
  EXPECT_EQ(player.messages, (std::vector<std::string>{
                                 "Estimated Enemy Strength: 6 |Total Attacking Strength: 11"}));
  StrengthEstimate(game, player, 6, 6);
  EXPECT_EQ(player.messages.back(), "Estimated Enemy Strength: 0");
  // Off the map and hex (0, 0), whose code is that of "no order": one line.
  StrengthEstimate(game, player, 0, 0);
  StrengthEstimate(game, player, -1, 40);
  EXPECT_EQ(player.messages[2], "Estimated Enemy Strength: 0");
  EXPECT_EQ(player.messages[3], "Estimated Enemy Strength: 0");
  EXPECT_EQ(player.seconds, (std::vector<int>{0, 0, 0, 0}));
  EXPECT_EQ(game.Units, before.Units);
  EXPECT_EQ(game.AttackOrders, before.AttackOrders);
}

}  // namespace
}  // namespace ostrel
