// The map reader: map data, the four pictures, the arrow images and the
// palette. Everything is checked and loaded before the game is changed.
#include "scenario/scenario_map.h"

#include <fstream>

#include "scenario/scenario_map_data.h"
#include "scenario/scenario_names.h"
#include "scenario/scenario_pictures.h"
#include "platform/file_checks.h"
#include "platform/writable_files.h"
#include "base/text_util.h"

namespace ostrel {

namespace {

// Far larger than a 1600 x 1200 picture's worth of hexes.
constexpr std::streamoff kMaxMapBytes = 16L * 1024 * 1024;

// A size of -1 stands for a failed open as well as a failed size query, so one test covers both.
// The limit is applied before the buffer is allocated.
bool ReadBytes(const std::string& file, std::vector<uint8_t>* bytes, std::string* error) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  const std::streamoff size = in ? std::streamoff(in.tellg()) : -1;
  if (size < 0) {
    *error = file + ": the map data file cannot be read";
    return false;
  }
  if (size > kMaxMapBytes) {
    *error = file + ": the map data file is too large to be a map";
    return false;
  }
  in.seekg(0);
  bytes->resize(size_t(size));
  if (size > 0 && !in.read(reinterpret_cast<char*>(bytes->data()), size)) {
    *error = file + ": the map data file cannot be read";
    return false;
  }
  return true;
}

// Shows the full path: a base starting with "/" is used as it is, any other gets the current
// directory in front. Returns false in every case so that LoadMap can return its result directly.
bool MissingMapData(Game& game, Player& player, const std::string& file,
                    std::string* error) {
  const std::string shown = game.ScenarioBase.rfind('/', 0) == 0
                                ? game.ScenarioBase
                                : CurrentDirectory() + "/" + game.ScenarioBase;
  player.ButtonDialog({"Map Data File Not Found", shown + ".bin", ""},
                      {"  OK  "});
  *error = file + ": map data file not found";
  return false;
}

// Reports no failure, so it must run only when everything else has loaded. The hex sizes are set
// first because the visible row and column counts are computed from them.
void CommitMap(Game& game, ScreenState& screen, const MapData& m) {
  game.MapColumns = static_cast<int16_t>(m.columns);
  game.MapRows = static_cast<int16_t>(m.rows);
  game.HexColumnWidth = m.words[3];
  game.HexRowHeight = m.words[4];
  // Grid parameters 1 to 5 come from words 5 to 9.
  for (int i = 1; i <= 5; ++i) game.GridParams[i] = m.words[4 + i];
  screen.ShowHexNumbers = m.words[10];
  screen.ShowCenterDots = m.words[11];
  screen.ShowHexsides = m.words[12];
  screen.AHexValue = m.words[13];
  game.GridOrientation = m.words[15];
  screen.ShowMinimap = -1;
  screen.MaxScrollX = m.MaxScrollX;
  screen.MaxScrollY = m.MaxScrollY;
  // How many hexes fit the view, plus one for those cut by its edge: a row height of 46 gives 460
  // / 46 + 1 = 11.
  screen.VisibleRows = static_cast<int16_t>(Nearest(460.0 / game.HexRowHeight + 1));
  screen.VisibleColumns = static_cast<int16_t>(Nearest(750.0 / game.HexColumnWidth + 1));
  // The layers not filled below are resized too, so that every one of the seven accepts the same
  // column and row range.
  for (Layer* layer : {&game.TerrainMap, &game.RoadMap, &game.RiverMap, &game.ZocMap,
                       &game.ReachMap, &game.ControlMap, &game.PathCostMap})
    layer->Resize(m.columns, m.rows);
  for (int r = 0; r < m.rows; ++r) {
    for (int c = 0; c < m.columns; ++c) {
      // The map data lies row by row: with 40 columns, column 3 of row 2 is at 2 * 40 + 3 = 83.
      const size_t i = size_t(r) * m.columns + c;
      game.TerrainMap(c, r) = m.terrain[i];
      game.RoadMap(c, r) = m.road[i];
      game.RiverMap(c, r) = m.river[i];
    }
  }
}

// Frees only the handles marked as allocated. The stores start out with the handles the screen
// already holds, and those must survive a failed load.
void ReleaseNew(Kit& kit, const QuarterStores& stores) {
  for (int q = 1; q <= 4; ++q)
    if (stores.allocated[q]) kit.XmsFree(stores.handles[q]);
}

}  // namespace

// Faults in the map data return at once, since nothing has been touched yet. After the drawing
// page is switched, each failure must leave through fail().
bool LoadMap(Game& game, ScreenState& screen, Kit& kit, Player& player, std::string* error) {
  const std::string binFile = ScenarioFile(game.ScenarioBase, ".bin");
  if (!FileExists(binFile)) return MissingMapData(game, player, binFile, error);
  std::vector<uint8_t> bytes;
  MapData map;
  if (!ReadBytes(binFile, &bytes, error) || !ParseMapData(bytes, binFile, &map, error))
    return false;

  kit.SetClip(0, 0, kScreenW, kScreenH);
  kit.DrawText(300, 220, "Loading maps", 0, 4);
  const int shown = kit.DrawPage();
  // Later drawing goes to the other of pages 0 and 1, away from the message just drawn.
  kit.SetDrawPage(1 - shown);

  QuarterStores stores;
  for (int q = 1; q <= 4; ++q) stores.handles[q] = screen.MapQuarters[q].handle;
  // Kept before the pictures and the palette file are loaded, so that fail() can put the old
  // colours back.
  const Palette before = kit.GetPalette();
  // Undoes the handles, palette and drawing page together; a new step that can fail belongs before
  // CommitMap and must use it.
  auto fail = [&]() {
    ReleaseNew(kit, stores);
    kit.SetPalette(before);
    kit.SetDrawPage(shown);
    return false;
  };
  if (!LoadQuarters(kit, game.ScenarioBase, map, stores, error)) return fail();

  // Six 20 x 20 images side by side: k = 1 covers x 130 to 149, k = 6 x 230 to 249. Slot 0 is
  // unused. They are taken before the ClearView at the end.
  std::array<Image, 7> arrows;
  for (int k = 1; k <= 6; ++k)
    arrows[k] = kit.GetImage(110 + 20 * k, 259, 129 + 20 * k, 278);

  // A palette the player saved outside the scenario's folder comes first.
  const std::string ownPalFile = WritableScenarioPath(game.Places, game.ScenarioBase, ".PAL");
  const std::string palFile =
      FileExists(ownPalFile) ? ownPalFile : ScenarioFile(game.ScenarioBase, ".PAL");
  // A missing palette file is no error. Entry 207 is set afterwards so that the file can not
  // override it.
  if (FileExists(palFile) && !kit.LoadPalette(palFile, error)) return fail();
  kit.SetPaletteEntry(207, 0, 0, 55);

  // From here on nothing returns false, so the game and screen change completely or not at all.
  CommitMap(game, screen, map);
  for (int q = 1; q <= 4; ++q) {
    screen.MapQuarters[q].handle = stores.handles[q];
    screen.MapQuarters[q].x = static_cast<int16_t>(QuarterX(q));
    screen.MapQuarters[q].y = static_cast<int16_t>(QuarterY(q));
  }
  screen.ArrowImages = arrows;
  FillTerrainAndSideNames(game);
  kit.ClearView(0);
  return true;
}

}  // namespace ostrel
