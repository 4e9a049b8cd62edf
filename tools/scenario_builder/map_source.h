// The readable map source: the terrain grid (one character per hex), roads
// as chains of hexes, rivers, cliffs (impassable hexsides), place names,
// sea labels and the mainland across the strait.
#pragma once

#include <string>
#include <vector>

#include "hex_grid.h"

namespace builder {

enum Terrain { kPlain = 0, kClear, kEvacuate, kTown, kAirport, kBeach, kHill,
               kMountain, kOcean, kCity, kVolcano };

struct Place {
  Hex hex;
  std::string name;
  char anchor = 'S';  // where the name stands: N, S, E, W of the hex
};

struct SeaLabel {
  int x = 0, y = 0;
  std::string text;
};

struct HexSide {
  Hex hex;
  int dir = 0;
};

struct MapSource {
  int columns = 0, rows = 0;
  std::vector<int> terrain;  // row * columns + column
  std::vector<std::vector<Hex>> roads;
  std::vector<std::vector<HexSide>> rivers;
  std::vector<HexSide> cliffs;
  std::vector<Place> places;
  std::vector<SeaLabel> seaLabels;
  std::vector<Hex> mainland;

  bool Inside(Hex h) const { return h.c >= 0 && h.r >= 0 && h.c < columns && h.r < rows; }
  int At(Hex h) const { return Inside(h) ? terrain[size_t(h.r * columns + h.c)] : kOcean; }
  bool Land(Hex h) const { return At(h) != kOcean; }
  // Road and river bits per hex, both sides of every hexside set.
  std::vector<int> RoadBits() const;
  std::vector<int> RiverBits() const;  // low byte rivers, high byte cliffs
};

// False with "file:line: what is wrong".
bool ReadMapSource(const std::string& file, MapSource* map, std::string* error);

}  // namespace builder
