// The credits dialog (menu item and start-up).
#pragma once

#include "commands/session.h"

namespace ostrel {

void ShowCredits(Session& session);

}  // namespace ostrel
