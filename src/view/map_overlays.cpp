// What the redraw lays over the map picture, hex by hex.
#include "view/map_overlays.h"

#include <string>

#include "base/geometry.h"
#include "base/text_util.h"
#include "view/stack_drawing.h"
#include "state/hex_label.h"
#include "view/hex_geometry.h"

namespace ostrel {

namespace {

// Calls f(column, row, origin) for every hex of the range, rows outer.
template <typename F>
void ForEachHex(const Game& game, const ScreenState& screen, const HexRange& range, F f) {
  // Both ends of the range are included, so the default HexRange (last index -1) runs no pass at
  // all.
  for (int row = range.r0; row <= range.r1; ++row) {
    for (int column = range.c0; column <= range.c1; ++column) {
      f(column, row, HexOrigin(game, column, row, screen.ScrollX, screen.ScrollY));
    }
  }
}

// Lets the drawing loops ask about hexes a layer does not cover; the caller passes the value that
// stands for nothing to show there.
int16_t Cell(const Layer& layer, int column, int row, int16_t otherwise) {
  return layer.Inside(column, row) ? layer(column, row) : otherwise;
}

}  // namespace

// The range is clamped to the map. With ScrollY 100, HexRowHeight 48, VisibleRows 10 and MapRows
// 40, 100 / 48 is 2, so rows 1 to 12 are visited. The extra column on the left matters because a
// hex's right-hand edges reach AHexValue pixels past its column width.
HexRange VisibleHexes(const Game& game, const ScreenState& screen) {
  HexRange r;
  const int w = game.HexColumnWidth, h = game.HexRowHeight;
  if (w <= 0 || h <= 0) return r;  // no map: nothing to visit
  r.r0 = MaxOf(screen.ScrollY / h - 1, 0);
  r.r1 = MinOf(screen.VisibleRows + screen.ScrollY / h, game.MapRows - 1);
  r.c0 = MaxOf(screen.ScrollX / w - 1, 0);
  r.c1 = MinOf(screen.VisibleColumns + screen.ScrollX / w, game.MapColumns - 1);
  return r;
}

void DrawHexNumbers(const Game& game, const ScreenState& screen, Kit& kit, const HexRange& range) {
  // Centres a 32 x 16 pixel area in the hex box: a 48 x 48 box gives offsets 8 and 16.
  const int dx = (game.HexColumnWidth - 32) / 2, dy = (game.HexRowHeight - 16) / 2;
  ForEachHex(game, screen, range, [&](int column, int row, ScreenPoint o) {
    kit.DrawText(o.x + dx, o.y + dy, HexLabel(game, column, row), 201, -1);
  });
}

void DrawCenterDots(const Game& game, const ScreenState& screen, Kit& kit, const HexRange& range) {
  const int dx = game.HexColumnWidth / 2 - 1, dy = game.HexRowHeight / 2 - 1;
  ForEachHex(game, screen, range, [&](int column, int row, ScreenPoint o) {
    const int influence = Cell(game.InfluenceMap, column, row, 0);
    // Only the sign of the influence counts: zero, or a hex outside the layer, gives 3, negative
    // 0, positive 7.
    const int colour = influence == 0 ? 3 : influence < 0 ? 0 : 7;
    kit.FillBox(o.x + dx, o.y + dy, o.x + dx + 2, o.y + dy + 2, colour);
  });
}

// Three edges per hex are enough: the others are the top and right-hand edges of its neighbours,
// so shared edges are drawn once.
void DrawHexOutlines(const Game& game, const ScreenState& screen, Kit& kit, const HexRange& range) {
  ForEachHex(game, screen, range, [&](int, int, ScreenPoint o) {
    for (int side = 1; side <= 3; ++side) {
      int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
      HexsideSegment(game, screen, o.x, o.y, side, x1, y1, x2, y2);
      kit.DrawLine(x1, y1, x2, y2, 200);
    }
  });
}

void DrawReachAndZoc(const Game& game, const ScreenState& screen, Kit& kit, const HexRange& range, bool showReach) {
  const int dx = (game.HexColumnWidth - 24) / 2, dy = (game.HexRowHeight - 16) / 2;
  ForEachHex(game, screen, range, [&](int column, int row, ScreenPoint o) {
    // -1 means no reach, while 0 is a real value and is printed. A reach number takes precedence
    // over "ZOC"; without showReach every hex falls through to the ZOC test.
    const int reach = showReach ? Cell(game.ReachMap, column, row, -1) : -1;
    if (reach >= 0) {
      kit.DrawText(o.x + dx, o.y + dy, NumText(reach), 3, -1);
    } else if (Cell(game.ZocMap, column, row, 0) != 0) {
      kit.DrawText(o.x + dx, o.y + dy, "ZOC", 3, -1);
    }
  });
}

// Has its own loops because ForEachHex runs left to right. Counters stick out up and to the right
// of their hex, so a stack drawn later covers the edge of the one above or to its right.
void DrawCounters(const Game& game, const ScreenState& screen, Kit& kit, const HexRange& range) {
  for (int row = range.r0; row <= range.r1; ++row) {
    for (int column = range.c1; column >= range.c0; --column) {
      if (Cell(game.StackMap, column, row, 0) != 0) DrawStack(game, screen, kit, column, row);
    }
  }
}

}  // namespace ostrel
