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
#include "support/test_game.h"

namespace ostrel::test {

// A 40 x 27 map of Clear hexes on the small grid, in the Movement phase,
// no reach; SmallScreen is its view.
inline Game SmallGame(int columns = 40, int rows = 27) {
  Game g = MakeGame(columns, rows);
  SmallHexGrid(g);
  g.Phase = 2;
  g.ReachMap.Fill(-1);
  return g;
}

// The view of a SmallGame: scroll limits fitted, the hexside inset 10.
inline ScreenState SmallScreen(const Game& g) {
  ScreenState v;
  FitView(g, v);
  v.AHexValue = 10;
  return v;
}

// AddUnit's unit on the map, with no size mark and no move shown, counted
// in the stack layers the way the rules keep them (low byte count, high
// byte strength sum, top unit). Returns its index.
inline int PlaceUnit(Game& g, int nationality, int type, int column, int row, int strength = 6,
                     const std::string& division = "15 ", const std::string& designation = "1  ") {
  const int n = AddUnit(g, {.nationality = static_cast<int16_t>(nationality),
                            .type = static_cast<int16_t>(type),
                            .column = static_cast<int16_t>(column),
                            .row = static_cast<int16_t>(row),
                            .strength = strength,
                            .allowance = 0,
                            .division = division,
                            .designation = designation,
                            .size = 0});
  UnitRecord& u = g.Units[n];
  u.MovesLeft = -1;
  u.AttackState = kUnseen;
  const int16_t old = g.StackMap(column, row);
  g.StackMap(column, row) = int16_t(old + 1 + 256 * strength);
  const int top = g.TopUnitMap(column, row);
  if (top == 0 || g.Units[top].Strength < strength) g.TopUnitMap(column, row) = int16_t(n);
  return n;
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
