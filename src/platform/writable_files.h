// The paths of the files the game writes: the saved game, the saved
// palette, the temporary palette file, the snapshot, and whatever else a
// feature keeps. A game run from a folder of its own writes where it always
// has (beside the scenario, in the current folder); an installed game, or
// one whose scenario folder is read-only, writes into the player's data
// folder instead.
#pragma once

#include <string>

#include "platform/file_places.h"

namespace ostrel {

// Decides where the game writes, once the scenario (scenarioBase + ".csv"
// and its other files) is found: the player's data folder for an installed
// scenario or one in a folder the player can not write; else the usual
// places.
void ChooseWriteDir(FilePlaces& places, const std::string& scenarioBase, bool installedScenario);
// True when the files go to the player's data folder.
bool WritesToUserDir(const FilePlaces& places);

// The folder for files of fixed names: "." (the current folder) or the
// player's data folder.
std::string WritableGameDir(const FilePlaces& places);
// A file of a fixed name in that folder (the name alone in the current folder).
std::string WritableGamePath(const FilePlaces& places, const std::string& name);
// A file named after the scenario (scenarioBase + ending) beside the
// scenario, or in the player's data folder; matched without regard to case.
std::string WritableScenarioPath(const FilePlaces& places, const std::string& scenarioBase,
                                 const std::string& ending);

// Makes the player's data folder when the game writes there and it is
// missing; call it before writing. False with *error.
bool PrepareWritableGameDir(const FilePlaces& places, std::string* error);

}  // namespace ostrel
