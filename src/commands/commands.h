// The command dispatcher: each menu code or key command to its action.
#pragma once

#include "commands/session.h"

namespace ostrel {

// Runs screen.Command; empties it when the player declines to quit.
void DispatchCommand(Session& session);

}  // namespace ostrel
