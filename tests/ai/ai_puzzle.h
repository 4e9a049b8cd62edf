// Small hand-made positions for the computer player: a map fixture with
// the bundled combat tables and hex numbers, and the computer side played
// through one phase.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "ai/computer_side.h"
#include "ai/side_controller.h"
#include "rules/reach.h"
#include "support/map_fixture.h"
#include "support/scripted_player.h"

namespace ostrel::test {

class AiPuzzle {
 public:
  MapFixture f;
  ScriptedPlayer screen;
  Game& game = f.game;

  AiPuzzle(int columns, int rows) : f(columns, rows) {
    static const char* kCrt[12][9] = {
        {}, {"1-3", "R1  ", "A1  ", "A1  ", "A2  ", "A2  ", "AE  ", "AE  ", "AE  "},
        {"1-2", "D1  ", "R1  ", "A1  ", "A1  ", "A2  ", "A2  ", "AE  ", "AE  "},
        {"1-1", "D1R1", "D1  ", "R1  ", "NE  ", "A1  ", "A1  ", "A2  ", "A2  "},
        {"2-1", "D2  ", "D1R1", "D1  ", "R1  ", "NE  ", "A1  ", "A1  ", "A2  "},
        {"3-1", "D2R1", "D2  ", "D1R1", "D1  ", "R1  ", "NE  ", "A1  ", "A1  "},
        {"4-1", "D4  ", "D2R1", "D2  ", "D1R1", "D1  ", "R1  ", "NE  ", "A1  "},
        {"5-1", "D4R1", "D4  ", "D2R1", "D2  ", "D1R1", "D1  ", "R1  ", "NE  "},
        {"6-1", "D4R1", "D4R1", "D4  ", "D2R1", "D2  ", "D1R1", "D1  ", "R1  "},
        {"7-1", "D4R2", "D4R1", "D4R1", "D4  ", "D2R1", "D2  ", "D1R1", "D1  "},
        {"8-1", "D4R2", "D4R2", "D4R1", "D4R1", "D4  ", "D2R1", "D2  ", "D1R1"},
        {"9-1", "D4R2", "D4R2", "D4R2", "D4R1", "D4R1", "D4  ", "D2R1", "D2  "}};
    for (int c = 1; c <= 11; ++c)
      for (int r = 0; r <= 8; ++r) game.CrtTable[size_t(c)][size_t(r)] = kCrt[c][r];
    game.AttackerLossTable = {"00000000", "00000111", "00001112", "00011122", "00111223"};
    // Hex numbers as the bundled map prints them: (column + 1) x 100 + row,
    // one more in odd columns.
    game.GridOrientation = 1;
    game.GridParams = {0, 100, 1, 0, 1, 100};
  }

  // The island's ports and the AXIS supply source at (8, 3) are fixed
  // hexes; a test that wants only what it places makes them sea (the AXIS
  // then has no supply for attacks).
  void SeaOverFixedPlaces() {
    for (auto [c, r] : {std::pair{1, 3}, std::pair{1, 6}, std::pair{8, 3}})
      if (game.TerrainMap.Inside(c, r)) f.Terrain(c, r, kOcean);
    f.ResetControl();
  }

  int Unit(int16_t nationality, int16_t type, int c, int r, int strength, const std::string& division,
           int moves) {
    return f.AddUnit(nationality, type, c, r, strength, moves, division);
  }

  // The position becomes `side`'s Movement phase of `turn`: its units may
  // move, the enemy's may not.
  void Begin(int side, int turn) {
    game.SideToMove = int16_t(side);
    game.Turn = int16_t(turn);
    game.Phase = 2;
    game.ActionIndex = 1;
    game.SelectedUnit = 0;
    for (int n = 1; n <= game.UnitCount; ++n) {
      UnitRecord& u = game.Units[n];
      u.MovesLeft = UnitSide(game, n) == side ? int16_t(u.Allowance()) : int16_t(-1);
      u.StartHex = int16_t(u.Column * 256 + u.Row);
    }
    RefreshMaps(game, screen, 0);
  }

  // The computer plays `side` until it ends the phase; its log lines.
  std::vector<std::string> PlayPhase(int side, uint32_t seed = 1) {
    ComputerSide computer(side, seed);
    std::vector<std::string> lines;
    const int phase = game.Phase;
    for (int i = 0; i < 500; ++i) {
      const AiAction a = computer.Step(game, screen);
      lines.push_back(a.line);
      if (a.kind != AiAction::kActed || game.Phase != phase) break;
    }
    return lines;
  }

  // The same with the player of the given kind ("easy", "normal", "hard").
  std::vector<std::string> PlayPhase(int side, const std::string& kind, uint32_t seed = 1) {
    const std::unique_ptr<SideController> computer = MakeSideController(kind, side, seed);
    std::vector<std::string> lines;
    const int phase = game.Phase;
    for (int i = 0; i < 5000; ++i) {
      const AiAction a = computer->Step(game, screen);
      if (a.kind == AiAction::kThinking) continue;
      lines.push_back(a.line);
      if (a.kind != AiAction::kActed || game.Phase != phase) break;
    }
    return lines;
  }

  bool Declared(int target) const {
    const UnitRecord& t = game.Units[target];
    for (int n = 1; n <= game.UnitCount; ++n)
      if (game.AttackOrders[n][1] == t.Column * 100 + t.Row) return true;
    return false;
  }
  bool Occupied(int c, int r) const {
    for (int n = 1; n <= game.UnitCount; ++n)
      if (game.Units[n].OnMap() && game.Units[n].Column == c && game.Units[n].Row == r &&
          UnitSide(game, n) == game.SideToMove)
        return true;
    return false;
  }
};

}  // namespace ostrel::test
