/*
 * Checks HexesAdjacent and AttackDirection against HexStep, which acts as the reference for what a
 * neighbour is, then covers pairs that are not neighbours. The player is a recorder, so the tests
 * can also tell whether AttackDirection showed anything: nothing for neighbours, one message per
 * call otherwise.
 */
#include <gtest/gtest.h>

#include "base/hex_steps.h"
#include "recording_player.h"
#include "rules/hex_adjacency.h"

namespace ostrel {
namespace {

// Every neighbour HexStep gives is adjacent, with the attack direction of
// its code; nothing else in a 5 x 5 window around the hex is.
TEST(HexAdjacency, AgreesWithHexStepAndAttackDirection) {
  Game game;
  test::RecordingPlayer player;
  for (int c = 2; c <= 5; ++c) {
    for (int r = 2; r <= 5; ++r) {
      for (int k = 0; k < 6; ++k) {
        int nc = 0, nr = 0;
        HexStep(kDirections[k], c, r, nc, nr);
        EXPECT_TRUE(HexesAdjacent(c, r, nc, nr)) << c << "," << r << " dir " << kDirections[k];
        // The result is the place in kDirections counted from 1, not the direction code, so the
        // order of that array matters here.
        EXPECT_EQ(AttackDirection(game, player, c, r, nc, nr), k + 1);
      }
      for (int dc = -2; dc <= 2; ++dc) {
        for (int dr = -2; dr <= 2; ++dr) {
          bool neighbour = false;
          for (int d : kDirections) {
            int nc = 0, nr = 0;
            HexStep(d, c, r, nc, nr);
            if (nc == c + dc && nr == r + dr) neighbour = true;
          }
          EXPECT_EQ(HexesAdjacent(c, r, c + dc, r + dr), neighbour)
              << c << "," << r << " to " << c + dc << "," << r + dr;
        }
      }
    }
  }
  EXPECT_TRUE(player.log.empty());
}

TEST(HexAdjacency, DirectionOfNonNeighboursIsShownAndReturned) {
  Game game;
  test::RecordingPlayer player;
  EXPECT_EQ(AttackDirection(game, player, 4, 4, 4, 4), 0);
  EXPECT_EQ(AttackDirection(game, player, 4, 4, 4, 6), 2);  // two rows down: v = 2
  EXPECT_EQ(AttackDirection(game, player, 5, 4, 3, 4), -21);
  // A minus sign takes the place of the leading blank, hence "= 0" but "=-21".
  EXPECT_EQ(player.messages,
            (std::vector<std::string>{"ATTACK DIR = 0", "ATTACK DIR = 2", "ATTACK DIR =-21"}));
}

}  // namespace
}  // namespace ostrel
