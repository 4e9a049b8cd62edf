/*
 * Draws each map quarter in turn on the draw page and copies the page into that quarter's store. A
 * GIF is tried before a BMP, and a quarter with neither is drawn from the terrain data. A picture
 * that exists but fails to load ends the run with an error instead of falling back.
 */
#include "scenario/scenario_pictures.h"

#include <cmath>

#include "scenario/scenario_names.h"
#include "ui/dialogs.h"
#include "platform/file_checks.h"

namespace ostrel {

namespace {

// 800 x 600 pixels at one byte each.
constexpr long kQuarterBytes = 480000;

std::string QuarterName(const std::string& base, int q, const std::string& ending) {
  return base + "0" + std::to_string(q) + ending;
}

// The stand-in for a missing picture: one box per hex in the colour whose
// palette index is the hex's terrain, placed where the hex lies on the map.
void DrawFallback(Kit& kit, const MapData& map, int q, const std::string& bmpName) {
  kit.ShowPage(kit.DrawPage());
  kit.ClearView(3);
  kit.DrawText(0, 0, "file not Found " + bmpName, 0, 4);
  kit.Beep();
  WaitForInput(kit);
  const int w = map.words[3], h = map.words[4];
  const bool columns = map.words[15] != 0;
  for (int r = 0; r < map.rows; ++r) {
    for (int c = 0; c < map.columns; ++c) {
      int x = c * w, y = r * h;
      // The stagger is applied in whole-map coordinates, before the quarter's origin is
      // subtracted. With h = 60, column 0, row 0 starts at y = -30.
      if (columns && c % 2 == 0) y -= h / 2;
      if (!columns && r % 2 == 0) x -= w / 2;
      x -= QuarterX(q);
      y -= QuarterY(q);
      if (x >= kScreenW || y >= kScreenH || x + w <= 0 || y + h <= 0) continue;
      kit.FillBox(x, y, x + w - 1, y + h - 1, map.terrain[size_t(r) * map.columns + c]);
    }
  }
  WaitForInput(kit);
}

bool DrawQuarter(Kit& kit, const std::string& base, const MapData& map, int q,
                 std::string* error) {
  const std::string gif = ScenarioFile(base, QuarterName("", q, ".gif"));
  if (FileExists(gif)) return kit.LoadGif(gif, error);
  const std::string bmp = ScenarioFile(base, QuarterName("", q, ".bmp"));
  if (FileExists(bmp)) {
    kit.ClearView(0);
    return kit.LoadBmp(bmp, 0, 0, error);
  }
  DrawFallback(kit, map, q, QuarterName(base, q, ".bmp"));
  return true;
}

}  // namespace

int QuarterX(int q) { return q >= 3 ? 800 : 0; }
int QuarterY(int q) { return q % 2 == 0 ? 600 : 0; }

bool LoadQuarters(Kit& kit, const std::string& base, const MapData& map,
                  QuarterStores& stores, std::string* error) {
  for (int q = 1; q <= 4; ++q) {
    // A store that already has a handle is reused; only those made here are flagged, so a failed
    // load can release just these.
    if (stores.handles[q] == 0) {
      stores.handles[q] = kit.XmsAlloc(kQuarterBytes);
      stores.allocated[q] = true;
    }
    if (!DrawQuarter(kit, base, map, q, error)) return false;
    kit.StoreRect(0, 0, kScreenW - 1, kScreenH - 1, stores.handles[q]);
  }
  return true;
}

}  // namespace ostrel
