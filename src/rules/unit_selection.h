// The selection of a unit in the Movement and Exploitation phases: a unit
// of the side to move picked on its hex (the stack chooser asked where the
// action leaves it open), its reach shown, the selection dropped.
#pragma once

#include <cstdint>
#include <string>

#include "rules/actions.h"

namespace ostrel {

// Where the two phases' selections differ: the field naming the unit whose
// reach is on the screen, a beep for a pick that is refused, and whether the
// action line turns to "select a hex" before the reach is drawn or after.
struct SelectionRules {
  int16_t Game::*shownReach;
  bool beepsOnRefusal;
  bool marksBeforeDrawing;
};
inline constexpr SelectionRules kMovementSelection{&Game::LastReachUnit, false, true};
inline constexpr SelectionRules kExploitationSelection{&Game::LastExploitUnit, true, false};

// A selection that names no unit on the map (say from a damaged saved game).
bool StaleSelection(const Game& game);
// `unit` is selected, on the map, and of the side to move.
bool IsSelected(const Game& game, int unit);
std::string NotSelected(int unit);
void ClearSelection(Game& game, const SelectionRules& rules);
// The selection ends: the reach and the frame leave the screen.
void DropAndRefresh(Game& game, Player& player, const SelectionRules& rules);
ActionOutcome SelectInPhase(Game& game, Player& player, SelectUnit a, const SelectionRules& rules);

}  // namespace ostrel
