// A Reinforcements phase on the small hex grid, and arrivals listed in it
// as the phase lists them: for the rule tests and the panel-click tests.
#pragma once

#include "rules/reinforcements.h"
#include "support/test_game.h"

namespace ostrel::test {

// Turn 3, the Reinforcements phase of `side`.
inline Game ReinforcementsGame(int16_t side) {
  Game g = TurnsGame(12, 8);
  SmallHexGrid(g);
  g.SideToMove = side;
  g.Phase = 1;
  g.Turn = 3;
  return g;
}

// An arrival of this turn with `moves` points, listed in the panel.
inline int AddArrival(Game& g, int16_t nationality, int16_t type, int moves) {
  const int n = AddUnit(g, {.nationality = nationality, .type = type, .arrival = 3});
  g.Units[n].MovesLeft = static_cast<int16_t>(moves);
  ListArrivals(g);
  return n;
}

}  // namespace ostrel::test
