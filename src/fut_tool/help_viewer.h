/*
 * Declares a help viewer that takes the kit and a file name.
 */
#pragma once

#include <string>

#include "platform/kit.h"

namespace ostrel {

void HelpViewer(Kit& kit, const std::string& file);

}  // namespace ostrel
