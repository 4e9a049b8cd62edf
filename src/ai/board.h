// The map as the planners read it: flat copies of the terrain, road, river
// and control layers on the rules' hex numbering, movement costs between
// neighbours by the rules' own hexside rule, and distance fields.
#pragma once

#include <cstdint>
#include <vector>

#include "rules/hex_grid.h"
#include "state/game.h"

namespace ostrel {

constexpr int kFar = 1 << 20;  // no path

class Board {
 public:
  explicit Board(const Game& game);

  const Game& game;
  HexGrid grid;
  std::vector<int16_t> terrain, road, river, control;

  int Size() const { return grid.Size(); }
  int Hex(int c, int r) const { return grid.Index(c, r); }
  int Column(int h) const { return grid.Column(h); }
  int Row(int h) const { return grid.Row(h); }
  int Next(int h, int k) const { return grid.Next(h, k); }
  bool Land(int h) const { return terrain[h] != kOcean && terrain[h] != kVolcano; }
  bool Adjacent(int a, int b) const;
  // Hex distance, ignoring terrain.
  int Distance(int a, int b) const;

  // Movement points for a unit of `nationality` (a TANK when `tank`) to
  // cross hexside k of h into its neighbour, by the rules' hexside rule in
  // the Movement phase, as if the destination were empty; 100 or more
  // when it cannot.
  int StepCost(int h, int k, int nationality, bool tank) const;

  // Least movement points from every hex to the nearest source (a source's
  // value is its starting cost), for a unit of `nationality`; hexes marked
  // in `blocked` are never entered (a source is always kept), and entering
  // a hex costs its `extra` more (an enemy zone, an enemy to drive off;
  // none when empty).
  std::vector<int> DistanceTo(const std::vector<std::pair<int, int>>& sources, int nationality,
                              bool tank, const std::vector<char>& blocked,
                              const std::vector<int>& extra) const;
};

}  // namespace ostrel
