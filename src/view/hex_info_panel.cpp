// The three lines under the menu bar that describe the hex under the pointer.
#include "view/hex_info_panel.h"

#include <optional>

#include "base/geometry.h"
#include "base/text_util.h"
#include "state/hex_label.h"
#include "view/hex_geometry.h"
#include "view/map_window.h"

namespace ostrel {

namespace {

std::string HexText(const Game& game, const ScreenState& screen, int column, int row) {
  if (screen.ShowArrayCoords == 0) return HexLabel(game, column, row);
  return "X=" + NumText(column) + "  Y=" + NumText(row) + " ";
}

// A hex outside the layer, or a terrain number with no entry in TerrainTable, gives an empty text,
// so the panel still shows its "Terrain:" heading.
std::string TerrainText(const Game& game, int column, int row) {
  if (!game.TerrainMap.Inside(column, row)) return "";
  const int t = game.TerrainMap(column, row);
  return t >= 0 && t < int(game.TerrainTable.size()) ? game.TerrainTable[t] : "";
}

// Values outside kAxisControl..kAlliedControl name no side and leave the text empty; the test also
// keeps them from reaching SideName.
std::string ControlText(const Game& game, int column, int row) {
  if (!game.ControlMap.Inside(column, row)) return "";
  const int side = game.ControlMap(column, row);
  return side >= kAxisControl && side <= kAlliedControl ? game.SideName(side) : "";
}

}  // namespace

// An early return draws nothing and erases nothing, so the caller decides what becomes of an older
// panel.
void HexInfoPanel(const Game& game, const ScreenState& screen, Kit& kit, int mx, int my) {
  if (!PointInRect(mx, my, kMapWindow)) return;
  const std::optional<HexPos> hex = HexAtPoint(game, mx, my, screen.ScrollX, screen.ScrollY);
  // HexAtPoint also answers for points beyond the map's edge, which a window larger than the map
  // can show, hence the second test.
  if (!hex || !OnMapHex(game, hex->column, hex->row)) return;
  const int column = hex->column, row = hex->row;
  kit.SelectFont(1);
  kit.DrawText(0, 32, "HEX: " + HexText(game, screen, column, row), 3, 0);
  kit.DrawText(0, 48, "Terrain:" + TerrainText(game, column, row), 3, 0);
  kit.DrawText(0, 64, "Control:" + ControlText(game, column, row), 3, 0);
}

}  // namespace ostrel
