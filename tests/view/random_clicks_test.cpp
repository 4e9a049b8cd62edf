// Many random clicks, undos and postures on a small map with both sides:
// the handlers never leave the selection or the unit table inconsistent.
#include <gtest/gtest.h>

#include <random>

#include "movement_fixture.h"

namespace ostrel {
namespace {

// The ASSERT checks return only from this function, so the caller must look for a fatal failure
// itself.
void ExpectConsistent(const test::MovementMap& m, int step) {
  const Game& g = m.game;
  // Number 0 means no selection, so a handler that writes through it changes this record and is
  // caught here.
  ASSERT_EQ(g.Units[0], UnitRecord{}) << step;
  ASSERT_TRUE(g.ActionIndex == 1 || g.ActionIndex == 2) << step;
  if (g.ActionIndex == 2) {
    ASSERT_GE(g.SelectedUnit, 1) << step;
    ASSERT_LE(g.SelectedUnit, g.UnitCount) << step;
    ASSERT_TRUE(g.Units[g.SelectedUnit].OnMap()) << step;
    ASSERT_EQ(UnitSide(g, g.SelectedUnit), g.SideToMove) << step;
  } else {
    ASSERT_EQ(g.SelectedUnit, 0) << step;
  }
  for (int n = 1; n <= g.UnitCount; ++n) {
    const UnitRecord& u = g.Units[n];
    // A unit off the map has no hex, so it is skipped before its position is used to index
    // TerrainMap.
    if (!u.OnMap()) continue;
    ASSERT_TRUE(g.TerrainMap.Inside(u.Column, u.Row)) << step;
    ASSERT_NE(g.TerrainMap(u.Column, u.Row), kOcean) << step << " unit " << n;
  }
  ASSERT_GE(g.AlliedSupply, 0) << step;
}

TEST(RandomClicks, HandlersKeepTheStateConsistent) {
  for (uint32_t seed = 1; seed <= 6; ++seed) {
    std::mt19937 rng(seed);
    test::MovementMap m(10, 8);
    // n must be above zero, since the remainder by 0 is undefined.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<uint32_t>(n)); };
    for (int c = 0; c < 10; ++c) m.game.TerrainMap(c, 0) = kOcean;
    m.game.TerrainMap(5, 5) = kEvacuate;
    m.game.TerrainMap(3, 3) = kHill;
    m.game.TerrainMap(2, 6) = kTown;
    m.game.ControlMap(2, 6) = 1;
    m.Road(3, 3, 8);
    m.Road(5, 4, 8);
    // Pairs of opponents face to face, so that attacks get declared too.
    for (int i = 0; i < 8; ++i) {
      // An odd i takes the hex one row below the unit added just before it, whose number is i.
      // Even units get rows 1 to 5, so partners get 2 to 6 and none starts in the ocean of row 0.
      const int c = i % 2 ? m.U(i).Column : 1 + pick(8);
      const int r = i % 2 ? m.U(i).Row + 1 : 1 + pick(5);
      m.AddUnit(i % 2 ? kAmerican : (i % 4 ? kItalian : kGerman), 1 + pick(5), c, r,
                1 + pick(6), pick(5), i % 3 ? "  9" : "   ");
    }
    m.game.AlliedSupply = 3;
    m.Refresh();
    for (int step = 0; step < 3000; ++step) {
      m.player.shift = pick(4) == 0 ? 2 : pick(6) == 0 ? 4 : 0;
      m.player.postureAnswers = {pick(5) - 1};
      if (pick(8) == 0) m.player.stackAnswers = {-1};
      m.player.dialogAnswers = {1 + pick(2)};
      // Mostly left clicks near the units, now and then anywhere (also
      // beside the map).
      const int roll = pick(10);
      // Of ten rolls, six press left (1), two right (2), one both (3) and one nothing (0).
      const int buttons = roll < 6 ? 1 : roll < 8 ? 2 : roll < 9 ? 3 : 0;
      // On the 10 x 8 map this gives columns -1 to 10 and rows -1 to 8, one hex past each edge.
      int c = pick(12) - 1, r = pick(10) - 1;
      if (pick(4) != 0) {
        const UnitRecord& near = m.U(1 + pick(m.game.UnitCount));
        c = near.Column + pick(5) - 2;
        r = near.Row + pick(5) - 2;
      }
      if (pick(15) == 0) {
        // SelectedUnit may be 0 here, so an undo with nothing selected is tried too.
        ApplyAction(m.game, m.player, UndoMove{m.game.SelectedUnit, {}});
      } else if (pick(40) == 0) {
        // A phase change of the turn sequence, in short.
        m.game.SideToMove ^= 1;
        m.game.Phase = m.game.Phase == 2 ? 4 : 2;
        // The selection and ActionIndex must be reset together, or the check below fails.
        m.game.SelectedUnit = 0;
        m.game.ActionIndex = 1;
        for (int n = 1; n <= m.game.UnitCount; ++n) {
          UnitRecord& u = m.game.Units[n];
          // Column and row share one number: hex (5, 3) gives 5 * 256 + 3 = 1283.
          u.StartHex = static_cast<int16_t>(u.Column * 256 + u.Row);
          u.UndoFlag = 'Y';
          u.MovesLeft = static_cast<int16_t>(UnitSide(m.game, n) == m.game.SideToMove ? 1 + pick(4) : -1);
          u.SetSavedMoves(u.MovesLeft < 0 ? 0 : u.MovesLeft);
        }
        m.Refresh();
      } else if (m.game.Phase == 2) {
        m.Click(buttons, c, r);
      } else {
        m.ExploitClick(buttons, c, r);
      }
      ExpectConsistent(m, step);
      // Stops at the first bad step; later ones would only repeat damage already done.
      if (::testing::Test::HasFatalFailure()) return;
    }
  }
}

}  // namespace
}  // namespace ostrel
