// A small hand-made game for the map drawing tests: a 40 x 27 map of 40 x 44
// boxes in vertical columns, the name tables, empty layers, and helpers to
// place units and to read drawn text back from a page.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "state/game.h"
#include "base/text_util.h"
#include "platform/console_fonts.h"
#include "platform/kit.h"
#include "support/kit_fixture.h"

namespace ostrel::test {

inline void SizeLayers(Game& g) {
  for (Layer* l : {&g.TerrainMap, &g.RoadMap, &g.RiverMap, &g.ControlMap, &g.ZocMap,
                   &g.ReachMap, &g.PathCostMap, &g.StackMap, &g.TopUnitMap, &g.InfluenceMap}) {
    l->Resize(g.MapColumns, g.MapRows);
  }
  g.ReachMap.Fill(-1);
}

inline Game SmallGame(int columns = 40, int rows = 27) {
  Game g;
  FillStartupNames(g);
  FillTerrainAndSideNames(g);
  FillUnitTypeNames(g);
  g.MapColumns = int16_t(columns);
  g.MapRows = int16_t(rows);
  g.HexColumnWidth = 40;
  g.HexRowHeight = 44;
  g.GridOrientation = 1;
  g.AHexValue = 10;
  g.MaxScrollX = int16_t(columns * 40 - 750);
  g.MaxScrollY = int16_t(rows * 44 - 460 - 22);
  g.VisibleColumns = int16_t(Nearest(750.0 / 40 + 1));
  g.VisibleRows = int16_t(Nearest(460.0 / 44 + 1));
  g.Phase = 2;
  SizeLayers(g);
  g.TerrainMap.Fill(kClear);
  return g;
}

// Puts unit n on the map and counts it in the stack layers the way the
// rules keep them (low byte count, high byte strength sum, top unit).
inline void PlaceUnit(Game& g, int n, int nationality, int type, int column, int row,
                      int strength = 6, const char* division = "15 ",
                      const char* designation = "1  ") {
  UnitRecord& u = g.Units[n];
  u.Nationality = int16_t(nationality);
  u.UnitType = int16_t(type);
  u.Column = int16_t(column);
  u.Row = int16_t(row);
  u.Strength = int16_t(strength);
  u.MovesLeft = -1;
  u.AttackState = 3;
  u.Posture = 3;
  for (int i = 0; i < 3; ++i) {
    u.Designation[size_t(i)] = designation[i];
    u.Division[size_t(i)] = division[i];
  }
  if (n > g.UnitCount) g.UnitCount = int16_t(n);
  const int16_t old = g.StackMap(column, row);
  g.StackMap(column, row) = int16_t(old + 1 + 256 * strength);
  const int top = g.TopUnitMap(column, row);
  if (top == 0 || g.Units[top].Strength < strength) g.TopUnitMap(column, row) = int16_t(n);
}

// The pixels of the glyphs of `text` drawn in `font` at (x, y): true where
// a glyph sets a pixel.
inline std::vector<std::pair<int, int>> GlyphPixels(int x, int y, const std::string& text,
                                                    int font) {
  static TestKit* ref = new TestKit();  // fonts loaded once for all tests
  Kit& k = ref->kit;
  k.SetDrawPage(0);
  k.SetClip(0, 0, kScreenW, kScreenH);
  k.ClearView(0);
  k.SelectFont(font);
  k.DrawText(x, y, text, 1, -1);
  std::vector<std::pair<int, int>> out;
  const int h = font == 0 ? 8 : font == 1 ? 16 : 14;
  for (int yy = std::max(y, 0); yy < std::min(y + h, kScreenH); ++yy)
    for (int xx = std::max(x, 0); xx < std::min(x + 8 * int(text.size()), kScreenW); ++xx)
      if (k.GetPixel(xx, yy) == 1) out.emplace_back(xx, yy);
  return out;
}

// Every glyph pixel of `text` at (x, y) in `font` has colour `fg` on the page.
inline ::testing::AssertionResult InkedText(const Page& page, int x, int y,
                                            const std::string& text, int fg, int font = 1) {
  const auto pixels = GlyphPixels(x, y, text, font);
  if (pixels.empty()) return ::testing::AssertionFailure() << "no glyph pixels";
  for (auto [xx, yy] : pixels) {
    if (page.At(xx, yy) != fg) {
      return ::testing::AssertionFailure()
             << "\"" << text << "\" at (" << x << ", " << y << "): pixel (" << xx << ", " << yy
             << ") is " << int(page.At(xx, yy)) << ", expected " << fg;
    }
  }
  return ::testing::AssertionSuccess();
}

inline const Page& DrawnPage(const Kit& kit) { return kit.PageAt(kit.DrawPage()); }

}  // namespace ostrel::test
