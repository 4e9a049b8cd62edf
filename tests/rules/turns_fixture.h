// Small hand-made games for the turn-sequence tests: a map of Clear hexes
// and units placed by the test.
#pragma once

#include <string>

#include "state/game.h"
#include "support/scripted_player.h"

namespace ostrel::test {

// Every layer gets the size of the map, so a test can index any of them without resizing it first.
// Terrain starts as Clear and control as -1 in each hex, and each game gets the same seed.
inline Game MakeGame(int columns = 20, int rows = 12) {
  Game g;
  FillStartupNames(g);
  FillTerrainAndSideNames(g);
  FillUnitTypeNames(g);
  g.MapColumns = static_cast<int16_t>(columns);
  g.MapRows = static_cast<int16_t>(rows);
  for (Layer* l : {&g.TerrainMap, &g.RoadMap, &g.RiverMap, &g.ControlMap, &g.ZocMap,
                   &g.ReachMap, &g.PathCostMap, &g.StackMap, &g.TopUnitMap,
                   &g.InfluenceMap})
    l->Resize(columns, rows);
  g.TerrainMap.Fill(kClear);
  g.ControlMap.Fill(-1);
  g.FixedSeed = 7;
  return g;
}

struct UnitSetup {
  int16_t nationality = kGerman;
  int16_t type = kInf;
  int16_t column = 0, row = 0;
  int allowance = 5;
  int16_t strength = 6;
  std::string division = "   ";
  int16_t arrival = 0;
};

// Appends a unit and returns its index.
inline int AddUnit(Game& g, const UnitSetup& s) {
  // The count is raised before it is used, so units are numbered from 1 and the first call returns
  // 1; slot 0 of Units is left alone.
  const int n = ++g.UnitCount;
  UnitRecord& u = g.Units[n];
  u.SizeCode = 1;
  u.Designation = {'1', '0', ' '};
  // Short text is padded with blanks to three characters and longer text is cut: "1" is stored as
  // "1  ".
  for (int i = 0; i < 3; ++i) u.Division[i] = i < static_cast<int>(s.division.size()) ? s.division[i] : ' ';
  u.Nationality = s.nationality;
  u.UnitType = s.type;
  u.Column = s.column;
  u.Row = s.row;
  u.ArrivalTurn = s.arrival;
  u.Strength = s.strength;
  // Both strengths start equal, so a new unit has no losses. A test that wants losses lowers
  // Strength afterwards.
  u.InitialStrength = static_cast<uint8_t>(s.strength);
  u.MovePack = static_cast<int16_t>(s.allowance);
  u.Posture = 3;
  return n;
}

// The log entries that start with `prefix`.
inline std::vector<std::string> Entries(const test::ScriptedPlayer& p,
                                        const std::string& prefix) {
  std::vector<std::string> out;
  for (const auto& l : p.log)
    if (l.rfind(prefix, 0) == 0) out.push_back(l);
  return out;
}

// MenuItemCount[0] holds the number of menus and the later entries the items of each one, both
// counted from 1. The first item with the code wins.
inline std::string LabelOf(const Game& g, const std::string& code) {
  for (int m = 1; m <= g.MenuItemCount[0]; ++m)
    for (int i = 1; i <= g.MenuItemCount[m]; ++i)
      if (g.MenuCodes[m][i] == code) return g.MenuLabels[m][i];
  return "(none)";
}

// Compares the whole entry, where Entries is satisfied with its beginning.
inline bool Logged(const test::ScriptedPlayer& p, const std::string& entry) {
  for (const auto& l : p.log)
    if (l == entry) return true;
  return false;
}

}  // namespace ostrel::test
