// The look-ahead's one way of changing a game: an action, applied for the
// side to move, its questions answered from the action's own fields.
#pragma once

#include <functional>

#include "rules/actions.h"
#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// Told of an action applied to the game itself, with its outcome (the
// window's hook, as SideController::SetHook's).
using AppliedHook = std::function<void(const Game& after, int side, const ActionOutcome& outcome)>;

// True when the action was carried out; `hook`, when set, is told of it.
bool Apply(Game& game, Player& screen, const Action& action, const AppliedHook& hook = {});

}  // namespace ostrel
