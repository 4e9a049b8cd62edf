#pragma once

#include "commands/session.h"

namespace ostrel {

// Runs passes until the player confirms QUIT.
void RunMainLoop(Session& session);
// Reads at most one key: scrolls the view or sets game.Command.
void PollKeys(Session& session);

}  // namespace ostrel
