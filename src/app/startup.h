// Start-up steps before the first game.
#pragma once

#include <string>

#include "commands/session.h"

namespace ostrel {

// Sets ScenarioBase to where the scenario is in the current folder ("ostrel"
// or "ostrel/ostrel"); false with the fatal line when it is in neither.
bool FindScenario(Game& game, std::string* error);
// Finds the scenario, allocates the screen stores, fills the name tables
// and reads the combat tables. False with the fatal line in *error.
bool StartUp(Session& session, std::string* error);
// The turned 8 x 8 characters for vertical text.
void BuildGlyphStore(ScreenState& screen, Kit& kit);
// Releases the screen stores and hides the pointer.
void Shutdown(ScreenState& screen, Kit& kit);

}  // namespace ostrel
