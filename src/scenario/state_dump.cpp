/*
 * Builds one JSON object from the game and screen state and writes it to a file. StateDump lists
 * the scalars first, then adds the units, the map layers and the menu labels through one helper
 * for each kind. It only reads the state it is given, so a dump can be taken without disturbing
 * play. WriteStateDump replaces whatever the target file held.
 */
#include "scenario/state_dump.h"

#include <fstream>

namespace ostrel {
namespace {

using nlohmann::json;

// The outer array runs over columns, so a reader finds hex (c, r) at [c][r], the same order as
// layer(c, r).
json LayerJson(const Layer& layer) {
  json columns = json::array();
  for (int c = 0; c < layer.Columns(); ++c) {
    json rows = json::array();
    for (int r = 0; r < layer.Rows(); ++r) rows.push_back(layer(c, r));
    columns.push_back(rows);
  }
  return columns;
}

// Null characters become blanks, so a text keeps its three-character width and a record that was
// never filled dumps as three blanks.
std::string Chars(const std::array<char, 3>& text) {
  std::string out;
  for (char ch : text) out += ch == '\0' ? ' ' : ch;
  return out;
}

// The target and direction come from the separate AttackOrders table, joined here by unit number.
// An unset UndoFlag is written as an empty string, not as a null character.
json UnitJson(const Game& g, int n) {
  const UnitRecord& u = g.Units[n];
  return {{"Index", n},
          {"SizeCode", u.SizeCode},
          {"Designation", Chars(u.Designation)},
          {"Division", Chars(u.Division)},
          {"Nationality", u.Nationality},
          {"UnitType", u.UnitType},
          {"Column", u.Column},
          {"Row", u.Row},
          {"ArrivalTurn", u.ArrivalTurn},
          {"Strength", u.Strength},
          {"MovePack", u.MovePack},
          {"MovesLeft", u.MovesLeft},
          {"StartHex", u.StartHex},
          {"AttackState", u.AttackState},
          {"Posture", u.Posture},
          {"UndoFlag", u.UndoFlag == '\0' ? std::string() : std::string(1, u.UndoFlag)},
          {"InitialStrength", u.InitialStrength},
          {"AttackTarget", g.AttackOrders[n][1]},
          {"AttackDirection", g.AttackOrders[n][2]}};
}

// Entry 0 of MenuItemCount is the number of menus, and entry m the highest label index of menu m.
// Label 0 is included, so a count of 3 yields four labels. The kMenuSlots tests keep both loops
// inside the arrays whatever the counts say.
json MenuJson(const ScreenState& g) {
  json menus = json::array();
  for (int m = 1; m <= g.MenuItemCount[0] && m < kMenuSlots; ++m) {
    json labels = json::array();
    for (int i = 0; i <= g.MenuItemCount[m] && i < kMenuSlots; ++i)
      labels.push_back(g.MenuLabels[m][i]);
    menus.push_back(labels);
  }
  return menus;
}

}  // namespace

json StateDump(const Game& g, const ScreenState& v) {
  json j = {{"Turn", g.Turn},
            {"Phase", g.Phase},
            {"SideToMove", g.SideToMove},
            {"ActionIndex", g.ActionIndex},
            {"SelectedUnit", g.SelectedUnit},
            {"UnitCount", g.UnitCount},
            {"AlliedSupply", g.AlliedSupply},
            {"NothingMovedYet", g.NothingMovedYet},
            {"NavyFireUsed", g.NavyFireUsed},
            {"Hotseat", g.Hotseat},
            {"ShortMessageSeconds", g.ShortMessageSeconds},
            {"LongMessageSeconds", g.LongMessageSeconds},
            {"ShowHexNumbers", v.ShowHexNumbers},
            {"ShowCenterDots", v.ShowCenterDots},
            {"ShowMinimap", v.ShowMinimap},
            {"ShowHexsides", v.ShowHexsides},
            {"ShowArrayCoords", v.ShowArrayCoords},
            {"CheckDraw", v.CheckDraw},
            {"AHexValue", v.AHexValue},
            {"MapColumns", g.MapColumns},
            {"MapRows", g.MapRows},
            {"ScrollX", v.ScrollX},
            {"ScrollY", v.ScrollY},
            {"GridParams", g.GridParams}};
  json units = json::array();
  // Unit 1 lands at array position 0, which is why each unit also carries its Index.
  for (int n = 1; n <= g.UnitCount && n <= kMaxUnits; ++n) units.push_back(UnitJson(g, n));
  j["Units"] = units;
  j["TerrainMap"] = LayerJson(g.TerrainMap);
  j["RoadMap"] = LayerJson(g.RoadMap);
  j["RiverMap"] = LayerJson(g.RiverMap);
  j["ControlMap"] = LayerJson(g.ControlMap);
  j["ZocMap"] = LayerJson(g.ZocMap);
  j["ReachMap"] = LayerJson(g.ReachMap);
  j["PathCostMap"] = LayerJson(g.PathCostMap);
  j["StackMap"] = LayerJson(g.StackMap);
  j["TopUnitMap"] = LayerJson(g.TopUnitMap);
  j["InfluenceMap"] = LayerJson(g.InfluenceMap);
  j["MenuLabels"] = MenuJson(v);
  return j;
}

bool WriteStateDump(const Game& game, const ScreenState& screen, const std::string& path,
                    std::string* error) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  if (out) out << StateDump(game, screen).dump(1) << '\n';
  // A failed open leaves the stream in its fail state and skips the write, so this one test
  // reports that as well as an error raised while writing.
  if (!out) {
    *error = "Can not write the state dump " + path;
    return false;
  }
  return true;
}

}  // namespace ostrel
