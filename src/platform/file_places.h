// Where the game finds its scenario and where it writes its own files.
#pragma once

#include <string>
#include <vector>

namespace ostrel {

struct FilePlaces {
  // Installed scenario folders, searched after the current folder when no
  // folder is named on the command line.
  std::vector<std::string> InstalledScenarioDirs;
  // The player's own data folder ($XDG_DATA_HOME/ostrel); empty when unknown.
  std::string UserDir;
  // Empty while the game writes beside its scenario and in the current
  // folder (a game run from a folder of its own); else UserDir.
  std::string WriteDir;
};

}  // namespace ostrel
