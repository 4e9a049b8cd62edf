/*
 * Settles which side the map is drawn for: a ViewingSide of 0 or 1 wins, and a negative one defers
 * to SideToMove.
 */
#include "state/screen_state.h"

#include "state/game.h"

namespace ostrel {

int16_t ShownSide(const Game& game, const ScreenState& screen) {
  return screen.ViewingSide >= 0 ? screen.ViewingSide : game.SideToMove;
}

void UpdateViewingSide(ScreenState& screen) {
  const bool axis = screen.ComputerPlays[kAxis], allied = screen.ComputerPlays[kAllied];
  // Equal flags leave no single person's side to favour, hence -1.
  screen.ViewingSide = axis == allied ? int16_t(-1) : (axis ? kAllied : kAxis);
}

}  // namespace ostrel
