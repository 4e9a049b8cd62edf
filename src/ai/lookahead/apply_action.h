// The look-ahead's one way of changing a game: an action, applied for the
// side to move, its questions answered from the action's own fields.
#pragma once

#include "rules/actions.h"
#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// True when the action was carried out.
bool Apply(Game& game, Player& screen, const Action& action);

}  // namespace ostrel
