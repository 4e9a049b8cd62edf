// Images with the colour key, screen stores behind handles, sprite cells.
#include <algorithm>
#include <cstring>

#include "platform/kit.h"

namespace ostrel {

namespace {

// Larger blocks or images are refused: nothing the game asks for comes near.
constexpr long kMaxBlockBytes = 64L * 1024 * 1024;

}  // namespace

// The caller provides w * h bytes at dst. Pixels outside the page come out as 0, since the buffer
// is cleared first and only the part on the page is copied.
void Kit::Grab(int x, int y, int w, int h, uint8_t* dst) const {
  const Page& page = pages_[drawPage_];
  std::memset(dst, 0, size_t(w) * size_t(h));
  // 64-bit bounds: x + w must not overflow for rectangles far off the screen.
  const long long from = std::max<long long>(x, 0);
  const long long to = std::min<long long>(static_cast<long long>(x) + w, kScreenW);
  if (from >= to) return;
  for (int row = 0; row < h; ++row) {
    const long long sy = static_cast<long long>(y) + row;
    if (sy < 0 || sy >= kScreenH) continue;
    // With x = -3 and w = 10, from is 0 and to is 7: seven pixels land at offset 3 of the row,
    // after three zeros.
    std::memcpy(dst + size_t(row) * size_t(w) + size_t(from - x),
                page.px.data() + sy * kScreenW + from, size_t(to - from));
  }
}

void Kit::Blit(int x, int y, int w, int h, const uint8_t* src, int key) {
  // The right and bottom clip edges are exclusive, as x + w and y + h are. The sums are taken in
  // 64 bits so that a far-off rectangle cannot overflow.
  const int x1 = std::max(x, clipX1_), y1 = std::max(y, clipY1_);
  const int x2 = int(std::min<long long>(static_cast<long long>(x) + w, clipX2_));
  const int y2 = int(std::min<long long>(static_cast<long long>(y) + h, clipY2_));
  if (x1 >= x2 || y1 >= y2) return;
  uint8_t* px = pages_[drawPage_].px.data();
  for (int sy = y1; sy < y2; ++sy) {
    // Skips the source rows and columns that were clipped away: x = -5 with the clip at 0 starts
    // five bytes into each row.
    const uint8_t* in = src + size_t(sy - y) * w + (x1 - x);
    uint8_t* out = px + sy * kScreenW + x1;
    // A negative key can match no byte, so the whole row is copied at once.
    if (key < 0) {
      std::memcpy(out, in, size_t(x2 - x1));
      continue;
    }
    for (int i = 0; i < x2 - x1; ++i) {
      if (in[i] != key) out[i] = in[i];
    }
  }
  MarkDrawDirty();
}

Image Kit::GetImage(int x1, int y1, int x2, int y2) const {
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  Image img;
  // Both corners belong to the image, so x1 = 10 and x2 = 19 give a width of 10.
  const long w = long(x2) - x1 + 1, h = long(y2) - y1 + 1;
  if (w > kMaxBlockBytes || h > kMaxBlockBytes || w * h > kMaxBlockBytes) return img;
  img.w = int(w);
  img.h = int(h);
  img.px.resize(size_t(w * h));
  Grab(x1, y1, img.w, img.h, img.px.data());
  return img;
}

void Kit::PutImage(int x, int y, const Image& image) {
  if (image.w <= 0 || image.h <= 0) return;
  // Blit has no length to check against, so a pixel buffer shorter than w * h must be stopped
  // here.
  if (image.px.size() < size_t(image.w) * size_t(image.h)) return;
  Blit(x, y, image.w, image.h, image.px.data(), colourKey_);
}

int Kit::XmsAlloc(long bytes) {
  if (bytes < 0 || bytes > kMaxBlockBytes) return 0;
  const int handle = nextHandle_++;
  // The size goes up to the next whole KB above it, even from an exact one: 0 gives 1024 bytes,
  // 1000 gives 1024 and 1024 gives 2048.
  blocks_[handle].bytes.assign(size_t((bytes / 1024 + 1) * 1024), 0);
  return handle;
}

// Freeing an unknown handle does nothing. Pointers from FindBlock or SpriteCell into a freed block
// are no longer valid.
void Kit::XmsFree(int handle) { blocks_.erase(handle); }

Kit::Block* Kit::FindBlock(int handle) {
  auto it = blocks_.find(handle);
  return it == blocks_.end() ? nullptr : &it->second;
}

void Kit::StoreRect(int x1, int y1, int x2, int y2, int handle) {
  Block* block = FindBlock(handle);
  if (!block) return;
  if (x1 > x2) std::swap(x1, x2);
  if (y1 > y2) std::swap(y1, y2);
  // Unlike Grab, this cuts the rectangle to the screen, and the cut size is what RestoreRect
  // draws: columns -10 to 9 are stored 10 wide.
  x1 = std::max(x1, 0);
  y1 = std::max(y1, 0);
  x2 = std::min(x2, kScreenW - 1);
  y2 = std::min(y2, kScreenH - 1);
  if (x1 > x2 || y1 > y2) return;
  const int w = x2 - x1 + 1, h = y2 - y1 + 1;
  // A block too small for the rectangle keeps its former contents and size.
  if (size_t(w) * size_t(h) > block->bytes.size()) return;
  Grab(x1, y1, w, h, block->bytes.data());
  block->w = w;
  block->h = h;
}

void Kit::RestoreRect(int x, int y, int handle) {
  Block* block = FindBlock(handle);
  if (!block || block->w <= 0) return;
  Blit(x, y, block->w, block->h, block->bytes.data(), -1);
}

void Kit::SpriteCells(int w, int h, int handle) {
  Block* block = FindBlock(handle);
  if (!block || w <= 0 || h <= 0) return;
  // Sets only how the bytes are divided. Whether a cell fits is checked at each use in SpriteCell,
  // and the cells share their bytes with StoreRect.
  block->cellW = w;
  block->cellH = h;
}

uint8_t* Kit::SpriteCell(int handle, int n) {
  Block* block = FindBlock(handle);
  if (!block || block->cellW <= 0 || n < 1) return nullptr;
  const size_t cell = size_t(block->cellW) * size_t(block->cellH);
  // Dividing avoids an overflow in cell * n. Cells of 16 by 16 in a 2048-byte block number 1 to 8:
  // cell 8 starts at byte 1792 and 9 gives null.
  if (cell > block->bytes.size() || size_t(n) > block->bytes.size() / cell) return nullptr;
  return block->bytes.data() + cell * size_t(n - 1);
}

void Kit::StoreSprite(int x, int y, int handle, int n) {
  uint8_t* cell = SpriteCell(handle, n);
  if (!cell) return;
  // SpriteCell has just found this handle, so FindBlock cannot return null here.
  const Block& block = *FindBlock(handle);
  Grab(x, y, block.cellW, block.cellH, cell);
}

void Kit::PutSprite(int x, int y, int handle, int n) {
  const uint8_t* cell = SpriteCell(handle, n);
  if (!cell) return;
  const Block& block = *FindBlock(handle);
  Blit(x, y, block.cellW, block.cellH, cell, colourKey_);
}

}  // namespace ostrel
