// A small hand-made map for rule tests: size, terrain, roads, rivers,
// impassable hexsides and units, set up like a game that has just begun
// (Movement phase of turn 1, AXIS to move, every land hex AXIS-controlled).
//
//   MapFixture f(6, 5);
//   f.Paint({"..h...",
//            "..m~~.", ...});          // one character per hex, see TerrainOf
//   f.Road(2, 2, 4);                   // both sides of the hexside
//   const int g = f.AddUnit(kGerman, kInf, 2, 2, 5);
//   RefreshMaps(f.game, player, g);
#pragma once

#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <utility>
#include <string>
#include <vector>

#include "base/hex_steps.h"
#include "state/game.h"
#include "support/test_game.h"

namespace ostrel::test {

// The direction code on the far side of hexside `d`.
inline int OppositeDirection(int d) {
  switch (d) {
    case 1: return 8;
    case 2: return 16;
    case 4: return 32;
    case 8: return 1;
    case 16: return 2;
    case 32: return 4;
    default: return 0;
  }
}

// Paint characters: '0' Terrain, '.' Clear, 'E' Evacuate, 't' Town,
// 'a' Airport, 'b' Beach, 'h' Hill, 'm' Mountain, '~' Ocean, 'c' City,
// 'V' Mt.Etna.
inline int16_t TerrainOf(char ch) {
  switch (ch) {
    case '0': return kTerrainPlain;
    case '.': return kClear;
    case 'E': return kEvacuate;
    case 't': return kTown;
    case 'a': return kAirport;
    case 'b': return kBeach;
    case 'h': return kHill;
    case 'm': return kMountain;
    case '~': return kOcean;
    case 'c': return kCity;
    case 'V': return kVolcano;
    default: throw std::invalid_argument(std::string("unknown terrain character ") + ch);
  }
}

// A layer as text, one string per row, each cell right-aligned in `width`
// characters: compact to compare whole layers in tests.
inline std::vector<std::string> LayerRows(const Layer& layer, int width = 3) {
  std::vector<std::string> out;
  for (int r = 0; r < layer.Rows(); ++r) {
    std::string line;
    for (int c = 0; c < layer.Columns(); ++c) {
      std::string cell = std::to_string(layer(c, r));
      if (static_cast<int>(cell.size()) < width) cell.insert(0, width - cell.size(), ' ');
      line += cell;
    }
    out.push_back(line);
  }
  return out;
}

class MapFixture {
 public:
  Game game;

  explicit MapFixture(int columns, int rows, int16_t terrain = kClear)
      : game(MakeGame(columns, rows, terrain)) {
    game.Phase = 2;
    game.Turn = 1;
    game.SideToMove = kAxis;
    game.ActionIndex = 1;
    ResetControl();
  }

  // New-game control: AXIS on every hex that is not Ocean, 0 on Ocean.
  MapFixture& ResetControl() {
    for (int r = 0; r < game.MapRows; ++r)
      for (int c = 0; c < game.MapColumns; ++c)
        game.ControlMap(c, r) = game.TerrainMap(c, r) == kOcean ? 0 : -1;
    return *this;
  }

  // Rows of terrain characters (TerrainOf); short rows leave the rest as is.
  // Control is reset to the new-game rule afterwards.
  MapFixture& Paint(const std::vector<std::string>& rows) {
    for (int r = 0; r < static_cast<int>(rows.size()) && r < game.MapRows; ++r)
      for (int c = 0; c < static_cast<int>(rows[r].size()) && c < game.MapColumns; ++c)
        game.TerrainMap(c, r) = TerrainOf(rows[r][c]);
    return ResetControl();
  }

  MapFixture& Terrain(int c, int r, int16_t terrain) {
    game.TerrainMap(c, r) = terrain;
    return *this;
  }
  MapFixture& Control(int c, int r, int16_t side) {
    game.ControlMap(c, r) = side;
    return *this;
  }

  // A road across hexside d of (c, r), marked on both hexes when the
  // neighbour is on the map. RoadOneWay marks only (c, r).
  MapFixture& Road(int c, int r, int d) { return BothSides(game.RoadMap, c, r, d, 1); }
  MapFixture& RoadOneWay(int c, int r, int d) {
    game.RoadMap(c, r) = static_cast<int16_t>(game.RoadMap(c, r) | d);
    return *this;
  }
  // A river along hexside d of (c, r), both sides.
  MapFixture& River(int c, int r, int d) { return BothSides(game.RiverMap, c, r, d, 1); }
  // An impassable hexside (high byte of RiverMap), both sides.
  MapFixture& Impassable(int c, int r, int d) {
    return BothSides(game.RiverMap, c, r, d, 256);
  }

  // AddUnit's unit ready to move at (c, r), with `moves` points (also its
  // allowance) and `division`. Returns its index.
  int AddUnit(int16_t nationality, int16_t type, int c, int r, int strength, int moves = 0,
              const std::string& division = "") {
    return test::AddUnit(game, {.nationality = nationality, .type = type,
                                .column = static_cast<int16_t>(c), .row = static_cast<int16_t>(r),
                                .strength = strength, .allowance = moves, .division = division,
                                .ready = true});
  }

  // Moves a unit without touching its StartHex (so it counts as moved).
  MapFixture& Place(int unit, int c, int r) {
    game.Units[unit].Column = static_cast<int16_t>(c);
    game.Units[unit].Row = static_cast<int16_t>(r);
    return *this;
  }

  // The neighbour of (c, r) in direction d.
  static std::pair<int, int> Step(int d, int c, int r) {
    int nc = c, nr = r;
    HexStep(d, c, r, nc, nr);
    return {nc, nr};
  }

 private:
  MapFixture& BothSides(Layer& layer, int c, int r, int d, int scale) {
    layer(c, r) = static_cast<int16_t>(layer(c, r) | d * scale);
    int nc = c, nr = r;
    HexStep(d, c, r, nc, nr);
    if (layer.Inside(nc, nr))
      layer(nc, nr) = static_cast<int16_t>(layer(nc, nr) | OppositeDirection(d) * scale);
    return *this;
  }
};

}  // namespace ostrel::test
