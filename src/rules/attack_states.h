// What each side knows of the other's units, aged at the start of a
// player turn.
#pragma once

#include "state/game.h"

namespace ostrel {

// Each unit of the side not to move steps one state towards kUnseen; an
// unseen unit next to a unit of the side to move is spotted.
void UpdateAttackStates(Game& game);

}  // namespace ostrel
