// The folders a program finds from outside itself: the player's own data
// folder (by the XDG base directory rules), the folder of the running
// executable, and the making of a missing folder.
#pragma once

#include <string>

namespace ostrel {

// The player's data folder for `program`: XDG_DATA_HOME/program when
// XDG_DATA_HOME is an absolute path, else HOME/.local/share/program when
// HOME is; empty when neither is. Either may be null. A relative value is
// ignored, as the XDG rules ask.
std::string UserDataFolder(const char* xdgDataHome, const char* home, const std::string& program);
// The same from the process's environment; without HOME, from the home
// folder the system records for the user.
std::string UserDataFolderFromEnvironment(const std::string& program);

// The folder of the running executable, symbolic links resolved; empty
// when it can not be told.
std::string ExecutableFolder();

// True when files can be created and replaced in the folder.
bool FolderWritable(const std::string& folder);

// Makes the folder and any missing parents, each new one private to the
// player (mode 0700). True when it is a folder afterwards; else false with
// *error naming the part that could not be made.
bool MakeFolders(const std::string& folder, std::string* error);

}  // namespace ostrel
