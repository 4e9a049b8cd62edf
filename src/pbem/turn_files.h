// The turn files in the game folder: a player's own, read back to check the
// opponent's next one, and the one a turn ends in, written as saved games
// are (a temporary file on the disk first, then renamed into place), so that
// a kill or a full disk leaves no file or a whole one.
#pragma once

#include <functional>
#include <string>

#include "pbem/turn_file.h"

namespace ostrel {

enum class OwnTurnFile { kAbsent, kWhole, kDamaged };

// Reads a turn file of the game folder. kDamaged (with the fault) for one
// that is there but not whole: cut short by a kill, or spoilt.
OwnTurnFile ReadOwnTurnFile(const std::string& path, TurnFile* file, std::string* text,
                            std::string* fault);
// Reads the opponent's file (anywhere): false with the fault.
bool ReadIncomingTurnFile(const std::string& path, TurnFile* file, std::string* text,
                          std::string* fault);
// Writes `text` as `path`; false with the fault. `beforeRename` is for the
// tests (a kill between the writes).
bool WriteTurnFile(const std::string& path, const std::string& text, std::string* fault,
                   const std::function<void()>& beforeRename = {});
// True when a file can be made in `folder`; else false with the fault.
bool FolderWritable(const std::string& folder, std::string* fault);

}  // namespace ostrel
