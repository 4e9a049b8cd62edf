// The combat results table file: 11 odds rows of a label and eight results,
// a title, then five rows of a label and the attacker's losses by die roll.
#pragma once

#include <string>

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// ScenarioBase + ".CRT". A missing file is not an error: a message, and the
// tables stay as they are (empty at start-up). A damaged file gives a
// message naming the file and what is wrong in *error and returns false,
// and the tables stay as they were.
bool LoadCrtFile(Game& game, Player& player, std::string* error);

}  // namespace ostrel
