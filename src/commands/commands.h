#pragma once

#include "commands/session.h"

namespace ostrel {

// Runs game.Command; empties it when the player declines to quit.
void DispatchCommand(Session& session);
void AskMessageSeconds(Session& session);

}  // namespace ostrel
