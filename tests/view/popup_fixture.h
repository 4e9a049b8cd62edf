// A game with a small hex grid on a script-driven kit, for the two map
// pop-ups: columns 40 pixels apart, rows 44, vertical columns, no scroll.
#pragma once

#include <string>

#include "state/game.h"
#include "state/screen_state.h"
#include "support/script_kit.h"
#include "support/test_game.h"

namespace ostrel::test {

struct PopupGame {
  explicit PopupGame(const std::string& script)
      : sk(script), game(MakeGame(18, 10, kTerrainPlain)) {
    SmallHexGrid(game);
    game.SideToMove = kAxis;
    sk.PaintPattern();
  }
  // AddUnit's unit as the pop-ups show it: no size mark, 3 moves left.
  int Add(int nationality, int type, int c, int r, int strength) {
    const int n = AddUnit(game, {.nationality = static_cast<int16_t>(nationality),
                                 .type = static_cast<int16_t>(type),
                                 .column = static_cast<int16_t>(c),
                                 .row = static_cast<int16_t>(r),
                                 .strength = strength,
                                 .allowance = 0,
                                 .division = "  7",
                                 .designation = "1",
                                 .size = 0});
    game.Units[n].MovesLeft = 3;
    return n;
  }
  // True when every pixel outside the rectangle (x1, y1)-(x2, y2) is as in
  // `before`.
  bool SameOutside(const Page& before, int x1, int y1, int x2, int y2) const {
    const Page& now = sk.Screen();
    for (int y = 0; y < kScreenH; ++y)
      for (int x = 0; x < kScreenW; ++x)
        if ((x < x1 || x > x2 || y < y1 || y > y2) && now.At(x, y) != before.At(x, y))
          return false;
    return true;
  }

  ScriptKit sk;
  Game game;
  ScreenState screen;  // no scroll
};

}  // namespace ostrel::test
