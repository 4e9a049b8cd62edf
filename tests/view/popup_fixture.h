// A game with a small hex grid on a script-driven kit, for the two map
// pop-ups: columns 40 pixels apart, rows 44, vertical columns, no scroll.
#pragma once

#include <string>

#include "state/game.h"
#include "ui/script_kit.h"

namespace ostrel::test {

struct PopupGame {
  explicit PopupGame(const std::string& script) : sk(script) {
    FillStartupNames(game);
    FillTerrainAndSideNames(game);
    FillUnitTypeNames(game);
    game.MapColumns = 18;
    game.MapRows = 10;
    game.HexColumnWidth = 40;
    game.HexRowHeight = 44;
    game.GridOrientation = 1;
    game.SideToMove = kAxis;
    for (Layer* l : {&game.TerrainMap, &game.RoadMap, &game.RiverMap, &game.ControlMap,
                     &game.ZocMap, &game.ReachMap, &game.PathCostMap, &game.StackMap,
                     &game.TopUnitMap, &game.InfluenceMap})
      l->Resize(game.MapColumns, game.MapRows);
    sk.PaintPattern();
  }
  int Add(int nationality, int type, int c, int r, int strength) {
    const int n = ++game.UnitCount;
    UnitRecord& u = game.Units[n];
    u.Nationality = static_cast<int16_t>(nationality);
    u.UnitType = static_cast<int16_t>(type);
    u.Column = static_cast<int16_t>(c);
    u.Row = static_cast<int16_t>(r);
    u.Strength = static_cast<int16_t>(strength);
    u.MovesLeft = 3;
    u.Posture = 3;
    u.Designation = {'1', ' ', ' '};
    u.Division = {' ', ' ', '7'};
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
};

}  // namespace ostrel::test
