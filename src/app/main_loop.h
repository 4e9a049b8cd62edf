#pragma once

#include "app/computer_turns.h"
#include "commands/session.h"

namespace ostrel {

// Runs passes until the player confirms QUIT; `computer` makes the moves of
// the sides the computer plays.
void RunMainLoop(Session& session, ComputerTurns& computer);

}  // namespace ostrel
