// The map as flat arrays for the sweeps: hexes numbered row by row, so
// that walking the numbers visits rows outer and columns inner, and each
// hex's six neighbours in the order 1, 2, 4, 8, 16, 32 (-1 off the map).
#pragma once

#include <vector>

#include "state/game.h"
#include "state/layer.h"
#include "base/geometry.h"
#include "base/hex_steps.h"

namespace ostrel {

class HexGrid {
 public:
  explicit HexGrid(const Game& game) : columns_(game.MapColumns), rows_(game.MapRows) {
    const int n = Size();
    next_.assign(static_cast<size_t>(n) * 6, -1);
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < columns_; ++c)
        for (int k = 0; k < 6; ++k) {
          // HexStep's offsets, by the parity of the column.
          const int nc = c + kColumnStep[k], nr = r + kRowStep[c % 2][k];
          if (PointInRect(nc, nr, 0, 0, columns_ - 1, rows_ - 1))
            next_[static_cast<size_t>(Index(c, r)) * 6 + k] = Index(nc, nr);
        }
  }
  int Size() const { return columns_ > 0 && rows_ > 0 ? columns_ * rows_ : 0; }
  int Index(int c, int r) const { return r * columns_ + c; }
  int Column(int i) const { return i % columns_; }
  int Row(int i) const { return i / columns_; }
  // Neighbour k (0..5, direction kDirections[k]) of hex i, or -1.
  int Next(int i, int k) const { return next_[static_cast<size_t>(i) * 6 + k]; }

  std::vector<int16_t> Read(const Layer& layer) const {
    std::vector<int16_t> cells(static_cast<size_t>(Size()));
    for (int i = 0; i < Size(); ++i) cells[i] = layer(Column(i), Row(i));
    return cells;
  }
  void Write(const std::vector<int16_t>& cells, Layer& layer) const {
    for (int i = 0; i < Size(); ++i) layer(Column(i), Row(i)) = cells[i];
  }

 private:
  static constexpr int kColumnStep[6] = {0, 1, 1, 0, -1, -1};
  static constexpr int kRowStep[2][6] = {{-1, -1, 0, 1, 0, -1}, {-1, 0, 1, 1, 1, 0}};
  int columns_, rows_;
  std::vector<int> next_;
};

// The hexes whose value changed since they were last spread from. Spreading
// again from any other hex can improve nothing (its neighbours only
// improved meanwhile), so a pass visits just these, still in number
// order, and the layer comes out exactly as if every hex were spread from
// in every pass. The pass runs over the range of numbers that holds them.
class FreshHexes {
 public:
  explicit FreshHexes(int size) : fresh_(static_cast<size_t>(size), 1), lo_(0), hi_(size - 1), size_(size) {}

  // Starts a pass; false when no hex changed since the last one.
  bool BeginPass() {
    at_ = lo_;
    end_ = hi_;
    lo_ = size_;
    hi_ = -1;
    return at_ <= end_;
  }
  // The next hex number of the pass, or -1 at its end.
  int Next() {
    while (at_ <= end_) {
      const int h = at_++;
      if (fresh_[h]) {
        fresh_[h] = 0;
        return h;
      }
    }
    return -1;
  }
  // Hex n changed: later in this pass it is visited in this pass, earlier
  // in the next.
  void Mark(int n) {
    fresh_[n] = 1;
    if (n >= at_) {
      end_ = n > end_ ? n : end_;
    } else {
      lo_ = n < lo_ ? n : lo_;
      hi_ = n > hi_ ? n : hi_;
    }
  }

 private:
  std::vector<char> fresh_;
  int lo_, hi_, size_;
  int at_ = 0, end_ = -1;
};

}  // namespace ostrel
