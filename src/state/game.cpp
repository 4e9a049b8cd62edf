/*
 * Derives a unit's side and display name from its record and fills the fixed name tables, whose
 * entry order must follow the codes that index them.
 */
#include "state/game.h"

#include "base/text_util.h"

namespace ostrel {

// Any nationality other than German, Italian or 0 counts as Allied. Record 0 is all zeros, so it
// has no side.
int16_t UnitSide(const Game& game, int n) {
  if (n < 0 || n > kMaxUnits) return kNoSide;
  const int nat = game.Units[n].Nationality;
  if (nat == kGerman || nat == kItalian) return kAxis;
  if (nat == 0) return kNoSide;
  return kAllied;
}

// Designation "1  " and division " 16" give "1/16".
std::string UnitName(const Game& game, int n) {
  if (n <= 0 || n > kMaxUnits) return "";
  const UnitRecord& u = game.Units[n];
  return TrimRight(u.DesignationText()) + "/" + TrimLeft(u.DivisionText());
}

void FillStartupNames(Game& game) {
  game.PostureNames = {"ATTACK   ", "DELAY    ", "DEFEND   ", "STANDFAST"};
  game.PhaseNames = {"", "Reinforcements", "Movement      ", "Combat        ",
                     "Exploitation  "};
  game.ActionNames = {"", "Select Unit", "Select Hex "};
  game.DirectionNames = {"", "N ", "NE", "SE", "S ", "SW", "NW"};
}

void FillTerrainAndSideNames(Game& game) {
  game.TerrainTable = {"Terrain  0", "Clear    1", "Evacuate 3", "Town     1",
                       "Airport  1", "Beach    1", "Hill     3", "Mountain 5",
                       "Ocean   NA", "City     1", "Mt.Etna NA"};
  game.SideNamesTable = {"AXIS  ", "None  ", "ALLIED"};
}

// Keep this order in step with TypeCode in the unit list loader.
void FillUnitTypeNames(Game& game) {
  game.UnitTypeNames = {"", "INF ", "PARA", "RANG", "TANK", "MECH", "CD  "};
}

}  // namespace ostrel
