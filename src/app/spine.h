// Start-up, the main loop and shutdown.
#pragma once

#include "commands/session.h"

namespace ostrel {

void NewGame(Session& session);
void ShowCredits(Session& session);

}  // namespace ostrel
