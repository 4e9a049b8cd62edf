// The playable files written from the sources.
#pragma once

#include <string>

#include "map_source.h"
#include "palette.h"

namespace builder {

bool WriteMapData(const MapSource& map, const std::string& file, std::string* error);
// Reads the unit table, checks it against the map and writes the unit list.
bool WriteUnitList(const MapSource& map, const std::string& source, const std::string& file,
                   std::string* error);
bool WriteCombatTable(const std::string& source, const std::string& file, std::string* error);
// The help text with CR LF line ends.
bool WriteHelp(const std::string& source, const std::string& file, std::string* error);
bool WritePalette(const Palette& pal, const std::string& file, std::string* error);

}  // namespace builder
