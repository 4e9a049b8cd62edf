// A small hand-made map for the movement, exploitation and undo tests: all
// Clear, AXIS control everywhere, and helpers to place units and click.
#pragma once

#include <string>

#include "state/game.h"
#include "base/geometry.h"
#include "recording_player.h"
#include "rules/exploitation.h"
#include "rules/reach.h"
#include "rules/movement_phase.h"
#include "rules/undo.h"

namespace ostrel::test {

class MovementMap {
 public:
  // 26 x 10 hexes, so both AXIS supply sources, (8, 3) and (24, 3), lie
  // on the map.
  explicit MovementMap(int columns = 26, int rows = 10) {
    FillStartupNames(game);
    FillTerrainAndSideNames(game);
    FillUnitTypeNames(game);
    game.MapColumns = static_cast<int16_t>(columns);
    game.MapRows = static_cast<int16_t>(rows);
    for (Layer* l : {&game.TerrainMap, &game.RoadMap, &game.RiverMap, &game.ControlMap,
                     &game.ZocMap, &game.ReachMap, &game.PathCostMap, &game.StackMap,
                     &game.TopUnitMap, &game.InfluenceMap})
      l->Resize(columns, rows);
    game.TerrainMap.Fill(kClear);
    game.ControlMap.Fill(-1);
    game.ReachMap.Fill(-1);
    game.Phase = 2;
    game.SideToMove = kAxis;
  }

  // A unit of the given nationality and type at (c, r), with `moves` points
  // now and at the start of the phase, unseen, undo allowed.
  int Add(int nationality, int type, int c, int r, int strength = 4, int moves = 4,
          const std::string& division = "   ") {
    const int n = ++game.UnitCount;
    UnitRecord& u = game.Units[n];
    u.Nationality = static_cast<int16_t>(nationality);
    u.UnitType = static_cast<int16_t>(type);
    u.Column = static_cast<int16_t>(c);
    u.Row = static_cast<int16_t>(r);
    u.Strength = static_cast<int16_t>(strength);
    u.InitialStrength = static_cast<uint8_t>(strength);
    u.MovePack = static_cast<int16_t>(moves < 0 ? 0 : moves);
    u.SetSavedMoves(moves);
    u.MovesLeft = static_cast<int16_t>(moves);
    u.StartHex = static_cast<int16_t>(c * 256 + r);
    u.AttackState = 3;
    u.UndoFlag = 'Y';
    u.Posture = 3;
    const std::string des = std::to_string(n) + "  ";
    for (int i = 0; i < 3; ++i) {
      u.Designation[i] = des[i];
      u.Division[i] = i < static_cast<int>(division.size()) ? division[i] : ' ';
    }
    return n;
  }
  // Road on the hexside `direction` of (c, r) and back from the neighbour.
  void Road(int c, int r, int direction);

  void Refresh() { RefreshMaps(game, player, game.SelectedUnit); }
  void Click(int buttons, int c, int r) { MovementClick(game, player, buttons, c, r); }
  void ExploitClick(int buttons, int c, int r) { ExploitationClick(game, player, buttons, c, r); }
  void Select(int unit) {
    const UnitRecord& u = game.Units[unit];
    Click(1, u.Column, u.Row);
  }
  const UnitRecord& U(int n) const { return game.Units[n]; }

  Game game;
  RecordingPlayer player;
};

inline void MovementMap::Road(int c, int r, int direction) {
  int nc = c, nr = r;
  HexStep(direction, c, r, nc, nr);
  game.RoadMap(c, r) = static_cast<int16_t>(game.RoadMap(c, r) | direction);
  const int back = direction <= 4 ? direction * 8 : direction / 8;
  game.RoadMap(nc, nr) = static_cast<int16_t>(game.RoadMap(nc, nr) | back);
}

}  // namespace ostrel::test
