// File names of the scenario: ScenarioBase + an ending, found without
// regard to case.
#pragma once

#include <string>

namespace ostrel {

// The existing file whose name is base + ending in any case, or the name as
// composed when there is none.
std::string ScenarioFile(const std::string& base, const std::string& ending);

}  // namespace ostrel

namespace ostrel {

// A number in a fault message, after a blank: " 12", " -1".
std::string Num(long value);

}  // namespace ostrel
