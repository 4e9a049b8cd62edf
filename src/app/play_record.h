// --play-record FILE: a game record played headless through its actions
// alone, every state line checked; prints what was played.
#pragma once

#include <ostream>
#include <string>

#include "platform/file_places.h"
#include "platform/kit.h"

namespace ostrel {

// 0 when every action was carried out and every state met; 1 with a line
// naming the file, the line and what is wrong.
int PlayGameRecord(const std::string& path, const FilePlaces& places, Kit& kit, std::ostream& out);

}  // namespace ostrel
