/*
 * Takes the map layers as flat arrays at construction, while the turn is still read live from the
 * game. StepCost prices one step between neighbours, and DistanceTo spreads those prices outward
 * from its sources into a whole distance field. A forbidden step comes back as a large cost, not
 * an error, so it must be tested before it is summed.
 */
#include "ai/board.h"

#include <algorithm>
#include <cstdlib>

#include "base/hex_steps.h"
#include "rules/hexside_cost_rule.h"

namespace ostrel {

namespace {
// Passable steps cost at most 6 (mountain 5, river 1), far below this threshold.
constexpr int kImpassable = 100;
}  // namespace

Board::Board(const Game& g)
    : game(g), grid(g), terrain(grid.Read(g.TerrainMap)), road(grid.Read(g.RoadMap)),
      river(grid.Read(g.RiverMap)), control(grid.Read(g.ControlMap)) {}

bool Board::Adjacent(int a, int b) const {
  for (int k = 0; k < 6; ++k)
    if (Next(a, k) == b) return true;
  return false;
}

int Board::Distance(int a, int b) const {
  // Offset columns to cube coordinates (odd columns stand half a hex lower).
  auto cube = [&](int h, int& x, int& z) {
    const int c = Column(h), r = Row(h);
    x = c;
    // Column 3, row 2 gives z = 2 - (3 - 1) / 2 = 1, so it lies 4 hexes from column 0, row 0.
    z = r - (c - (c & 1)) / 2;
  };
  int ax, az, bx, bz;
  cube(a, ax, az);
  cube(b, bx, bz);
  const int dx = ax - bx, dz = az - bz, dy = -dx - dz;
  return std::max({std::abs(dx), std::abs(dy), std::abs(dz)});
}

int Board::StepCost(int h, int k, int nationality, bool tank) const {
  const int n = Next(h, k);
  if (n < 0) return kImpassable * 5;
  const int d = kDirections[k];
  // A road settles the cost before terrain and rivers are looked at.
  if (road[h] & d) return 1;
  int cost = 1;
  switch (terrain[n]) {
    case kEvacuate: {
      // Open to the AXIS in the Movement phase; one of them closes early.
      const bool closed = game.Turn > 3 && Column(n) == hexside_rule::kClosingEvacuateColumn &&
                          Row(n) == hexside_rule::kClosingEvacuateRow;
      cost = nationality < 3 && !closed ? 3 : 700;
      break;
    }
    case kHill: cost = nationality == kItalian ? 2 : 3; break;
    case kMountain: cost = tank ? 600 : nationality == kItalian ? 3 : 5; break;
    case kOcean: case kVolcano: cost = 400; break;
    default: break;
  }
  if (river[h] & d) cost += 1;
  // Comes last so that it overrides whatever terrain and river added up to.
  if (river[h] & (d * 256)) cost = 800;
  return cost;
}

std::vector<int> Board::DistanceTo(const std::vector<std::pair<int, int>>& sources, int nationality,
                                   bool tank, const std::vector<char>& blocked,
                                   const std::vector<int>& extra) const {
  const int size = Size();
  std::vector<int> dist(size_t(size), kFar);
  // Costs are small integers: a bucket queue settles hexes in cost order.
  std::vector<std::vector<int>> bucket(64);
  auto push = [&](int h, int d) {
    if (d >= kFar) return;
    if (size_t(d) >= bucket.size()) bucket.resize(size_t(d) + 16);
    bucket[size_t(d)].push_back(h);
  };
  for (auto [h, d] : sources)
    if (h >= 0 && h < size && d < dist[h]) {
      dist[h] = d;
      push(h, d);
    }
  for (size_t b = 0; b < bucket.size(); ++b)
    for (size_t i = 0; i < bucket[b].size(); ++i) {
      const int h = bucket[b][i];
      // A hex is queued again whenever its cost drops; the dearer, stale entries are skipped here.
      if (dist[h] != int(b)) continue;
      // Walk backwards: the cost is that of stepping from the neighbour into h.
      for (int k = 0; k < 6; ++k) {
        const int m = Next(h, k);
        if (m < 0 || (!blocked.empty() && blocked[m])) continue;
        const int back = (k + 3) % 6;
        int step = StepCost(m, back, nationality, tank);
        if (step >= kImpassable) continue;
        // The unit enters h, not m, so h's extra is charged, even when h is a source.
        if (!extra.empty()) step += extra[h];
        const int d = int(b) + step;
        if (d < dist[m]) {
          dist[m] = d;
          push(m, d);
        }
      }
    }
  return dist;
}

}  // namespace ostrel
