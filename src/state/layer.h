// A map layer: signed 16-bit cells indexed (column, row).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace ostrel {

class Layer {
 public:
  Layer() = default;
  Layer(int columns, int rows) { Resize(columns, rows); }

  // Re-dimensions the layer and clears every cell to 0.
  void Resize(int columns, int rows) {
    columns_ = columns;
    rows_ = rows;
    cells_.assign(static_cast<size_t>(columns) * rows, 0);
  }
  void Fill(int16_t value) { cells_.assign(cells_.size(), value); }

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  bool Inside(int c, int r) const {
    return c >= 0 && r >= 0 && c < columns_ && r < rows_;
  }

  int16_t& operator()(int c, int r) { return cells_[Index(c, r)]; }
  int16_t operator()(int c, int r) const { return cells_[Index(c, r)]; }

  bool operator==(const Layer&) const = default;

 private:
  size_t Index(int c, int r) const {
    if (!Inside(c, r)) {
      // An index outside the layer is a programming error, never a game
      // situation: stop loudly instead of reading past the cells.
      std::fprintf(stderr, "layer index (%d, %d) outside %d x %d\n", c, r,
                   columns_, rows_);
      std::abort();
    }
    return static_cast<size_t>(r) * columns_ + c;
  }

  int columns_ = 0, rows_ = 0;
  std::vector<int16_t> cells_;
};

}  // namespace ostrel
