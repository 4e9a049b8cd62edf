// The unit list file: a 9-item header, then records of 8 items up to a
// record whose first item is "999" or the file's end.
#pragma once

#include <string>

#include "state/game.h"
#include "platform/kit.h"

namespace ostrel {

// ScenarioBase + ".csv"; also sets palette entries 191..200. A fault in the
// file gives a message naming the file and what is wrong in *error and
// returns false, and the unit table stays as it was.
bool LoadUnitList(Game& game, Kit& kit, std::string* error);

}  // namespace ostrel
