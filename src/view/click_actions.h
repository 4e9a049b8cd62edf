// The map clicks of the Movement, Combat and Exploitation phases turned into
// actions (the reinforcement panel's in view/reinforcement_click.h): the
// screen decides what a click on a hex means and applies that action; the
// questions the action leaves open go to the player, at the moment the
// rules need them.
#pragma once

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// buttons: 0 none, 1 left, 2 right, 3 both; (column, row) the hex under the
// pointer (it may lie off the map: then it counts as an empty hex out of
// reach); shift: the keyboard's shift state (Shift shows the stack chooser
// for alike units, Ctrl picks a stack's top unit).
void MovementMapClick(Game& game, Player& player, int buttons, int column, int row, int shift);
void ExploitationMapClick(Game& game, Player& player, int buttons, int column, int row, int shift);
// A right click shows the strength estimate (it changes nothing).
void CombatMapClick(Game& game, Player& player, int buttons, int column, int row);

}  // namespace ostrel
