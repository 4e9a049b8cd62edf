// Where an installed game keeps its scenario.
#pragma once

#include <string>
#include <vector>

namespace ostrel {

// The scenario folder found from the executable's own folder (the data
// folder beside bin/, so that a game installed under any prefix or into a
// staging root finds its own), then the one fixed when the game was built.
std::vector<std::string> InstalledScenarioDirs();
// The installed scenario folder fixed when the game was built.
std::string BuiltInScenarioDir();

}  // namespace ostrel
