// A new game on the scenario already loaded: the unit list read again, the
// control of the land reset, the first phase set up and the map drawn.
#pragma once

#include "commands/session.h"

namespace ostrel {

void NewGame(Session& session);

}  // namespace ostrel
