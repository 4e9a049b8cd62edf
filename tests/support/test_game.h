// The one way tests build a game by hand: a map with its layers, units
// added as the unit list gives them or ready to move, a combat results
// table; and what tests read back: a menu label, a dropped selection.
//
//   Game g = MakeGame(20, 12);
//   const int a = AddUnit(g, {.nationality = kAmerican, .column = 4, .row = 5});
//   const int b = AddUnit(g, {.type = kTank, .column = 6, .row = 5, .ready = true});
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>

#include "base/text_util.h"
#include "state/game.h"
#include "state/screen_state.h"

namespace ostrel::test {

// Every map layer sized to the game's MapColumns x MapRows, all cells 0.
inline void SizeLayers(Game& g) {
  for (Layer* l : {&g.TerrainMap, &g.RoadMap, &g.RiverMap, &g.ControlMap, &g.ZocMap,
                   &g.ReachMap, &g.PathCostMap, &g.StackMap, &g.TopUnitMap, &g.InfluenceMap})
    l->Resize(g.MapColumns, g.MapRows);
}

// A game on a map of columns x rows hexes of `terrain`: the name tables
// filled, every layer sized, the other layers 0. No turn, no phase, no grid:
// the fixtures set what their tests need.
inline Game MakeGame(int columns, int rows, int16_t terrain = kClear) {
  Game g;
  FillStartupNames(g);
  FillTerrainAndSideNames(g);
  FillUnitTypeNames(g);
  g.MapColumns = static_cast<int16_t>(columns);
  g.MapRows = static_cast<int16_t>(rows);
  SizeLayers(g);
  g.TerrainMap.Fill(terrain);
  return g;
}

// The grid of the small test maps: boxes of 40 x 44 pixels in vertical
// columns.
inline void SmallHexGrid(Game& g) {
  g.HexColumnWidth = 40;
  g.HexRowHeight = 44;
  g.GridOrientation = 1;
}

// The scroll limits and the counts of hexes in view for the map window, as
// the map reader works them out, on the small grid.
inline void FitView(const Game& g, ScreenState& v) {
  v.MaxScrollX = static_cast<int16_t>(g.MapColumns * 40 - 750);
  v.MaxScrollY = static_cast<int16_t>(g.MapRows * 44 - 460 - 22);
  v.VisibleColumns = static_cast<int16_t>(Nearest(750.0 / 40 + 1));
  v.VisibleRows = static_cast<int16_t>(Nearest(460.0 / 44 + 1));
}

// A unit for AddUnit. Without `ready` it is as the unit list gives it;
// with `ready`, as the start of a Movement phase leaves it (see AddUnit).
struct UnitSetup {
  int16_t nationality = kGerman;
  int16_t type = kInf;
  int16_t column = 0, row = 0;   // (0, 0): off the map
  int strength = 6;
  int allowance = 5;             // movement points (the low byte of MovePack)
  std::string division = "";     // blank-padded to three characters
  std::string designation = "";  // blank-padded; empty: the unit's index
  int16_t arrival = 0;
  int16_t size = 1;              // size code: 0 none, 1..3 the marks over the symbol
  bool ready = false;
};

// Three characters of `text`, blank-padded.
inline std::array<char, 3> Field3(const std::string& text) {
  std::array<char, 3> field = {' ', ' ', ' '};
  for (size_t i = 0; i < 3 && i < text.size(); ++i) field[i] = text[i];
  return field;
}

// Appends a unit and returns its index: STANDFAST, its full strength the
// initial one. A ready unit also has its allowance left and saved for the
// phase (MovePack's high byte), its start hex where it stands, the undo
// allowed, and is unseen by the other side.
inline int AddUnit(Game& g, const UnitSetup& s) {
  if (g.UnitCount >= kMaxUnits) throw std::length_error("too many units");
  const int n = ++g.UnitCount;
  UnitRecord& u = g.Units[n];
  u = UnitRecord{};
  u.SizeCode = s.size;
  u.Designation = Field3(s.designation.empty() ? std::to_string(n) : s.designation);
  u.Division = Field3(s.division);
  u.Nationality = s.nationality;
  u.UnitType = s.type;
  u.Column = s.column;
  u.Row = s.row;
  u.ArrivalTurn = s.arrival;
  u.Strength = static_cast<int16_t>(s.strength);
  u.InitialStrength = static_cast<uint8_t>(s.strength);
  u.MovePack = static_cast<int16_t>(s.allowance & 0xFF);
  u.Posture = kPostureStandfast;
  if (s.ready) {
    u.SetSavedMoves(s.allowance);
    u.MovesLeft = static_cast<int16_t>(s.allowance);
    u.StartHex = static_cast<int16_t>(s.column * 256 + s.row);
    u.AttackState = kUnseen;
    u.UndoFlag = 'Y';
  }
  return n;
}

// MakeGame's map of Clear hexes for the turn-sequence tests: AXIS control
// everywhere and the dice seeded with 7.
inline Game TurnsGame(int columns = 20, int rows = 12) {
  Game g = MakeGame(columns, rows);
  g.ControlMap.Fill(-1);
  g.FixedSeed = 7;
  return g;
}

// Every cell of the combat results table (columns 1..11, rolls 1..8).
inline void FillCrt(Game& g, const std::function<std::string(int column, int roll)>& cell) {
  for (int c = 1; c <= 11; ++c)
    for (int r = 1; r <= 8; ++r) g.CrtTable[c][r] = cell(c, r);
}
inline void FillCrt(Game& g, const std::string& cell) {
  FillCrt(g, [&](int, int) { return cell; });
}

// The label of the menu item with this code, "(none)" without one.
inline std::string LabelOf(const ScreenState& g, const std::string& code) {
  for (int m = 1; m <= g.MenuItemCount[0]; ++m)
    for (int i = 1; i <= g.MenuItemCount[m]; ++i)
      if (g.MenuCodes[m][i] == code) return g.MenuLabels[m][i];
  return "(none)";
}

// The selection is dropped: no unit selected and the phase waiting for a
// pick again (action index 1).
inline ::testing::AssertionResult SelectionDropped(const Game& g) {
  if (g.SelectedUnit == 0 && g.ActionIndex == 1) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure()
         << "unit " << g.SelectedUnit << " selected, action index " << g.ActionIndex;
}

}  // namespace ostrel::test
