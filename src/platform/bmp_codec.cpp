// 8-bit uncompressed BMP files: decoding with every size checked, and the
// encoding of a page.
#include "platform/bmp_codec.h"

#include <cstring>

namespace ostrel {

namespace {

// Little-endian: bytes 0x36 0x04 give 0x0436, or 1078. Nothing here checks the bounds, so a caller
// must know that at + 1 is inside the vector; DecodeBmp makes sure of 54 bytes before its first
// header read.
uint32_t U16(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8;
}
uint32_t U32(const std::vector<uint8_t>& b, size_t at) {
  return U16(b, at) | U16(b, at + 2) << 16;
}

void Put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(uint8_t(v));
  b.push_back(uint8_t(v >> 8));
}
void Put32(std::vector<uint8_t>& b, uint32_t v) {
  Put16(b, v & 0xffff);
  Put16(b, v >> 16);
}

}  // namespace

bool DecodeBmp(const std::vector<uint8_t>& b, IndexedPicture* pic, std::string* fault) {
  if (b.size() < 2 || b[0] != 'B' || b[1] != 'M') {
    *fault = "not a BMP picture";
    return false;
  }
  if (b.size() < 14 + 40) {
    *fault = "the BMP header is cut short";
    return false;
  }
  const uint32_t dataAt = U32(b, 10), infoSize = U32(b, 14);
  // The upper limit also keeps the offsets computed from the header size small. The colour table
  // begins right after this header, whatever its size.
  if (infoSize < 40 || infoSize > 1024 || 14 + size_t(infoSize) > b.size()) {
    *fault = "unsupported BMP header (size " + std::to_string(infoSize) + ")";
    return false;
  }
  // Both are signed in the file: a negative height marks rows stored top first.
  const auto width = int32_t(U32(b, 18)), height = int32_t(U32(b, 22));
  const uint32_t bits = U16(b, 28), compression = U32(b, 30);
  uint32_t colours = U32(b, 46);
  if (bits != 8) {
    *fault = "has " + std::to_string(bits) + " bits per pixel, not 8";
    return false;
  }
  if (compression != 0) {
    *fault = "is compressed (only uncompressed BMP pictures are read)";
    return false;
  }
  // Widened to 64 bits before the sign is turned, because the lowest 32-bit value has no positive
  // counterpart in 32 bits.
  const int64_t h = height < 0 ? -int64_t(height) : height;
  if (width <= 0 || h <= 0 || width > kMaxPictureSide || h > kMaxPictureSide) {
    *fault = "has an impossible size " + std::to_string(width) + " x " +
             std::to_string(height);
    return false;
  }
  // Zero in this field stands for the full table of an 8-bit picture.
  if (colours == 0) colours = 256;
  const size_t paletteAt = 14 + size_t(infoSize);
  if (colours > 256 || paletteAt + 4 * size_t(colours) > b.size()) {
    *fault = "the colour table is damaged or cut short";
    return false;
  }
  // Rows in the file are padded to a multiple of four bytes: a width of 5 takes 8 bytes, a width
  // of 8 stays 8.
  const size_t stride = (size_t(width) + 3) & ~size_t(3);
  if (dataAt < paletteAt || size_t(dataAt) + stride * size_t(h) > b.size()) {
    *fault = "the picture data is cut short";
    return false;
  }
  IndexedPicture out;
  out.w = width;
  out.h = int(h);
  out.px.resize(size_t(out.w) * size_t(out.h));
  for (int row = 0; row < out.h; ++row) {
    // Output rows run from the top, so a bottom-up file is read backwards: with 10 rows, row 0
    // comes from file row 9. Only the width is copied, which drops the padding.
    const int fileRow = height < 0 ? row : out.h - 1 - row;
    std::memcpy(out.px.data() + size_t(row) * out.w,
                b.data() + dataAt + stride * size_t(fileRow), size_t(out.w));
  }
  for (uint32_t i = 0; i < colours; ++i) {
    // Each entry is four bytes in the order blue, green, red and one unused.
    const size_t at = paletteAt + 4 * i;
    out.colours.push_back(Rgb{Reduce8(b[at + 2]), Reduce8(b[at + 1]), Reduce8(b[at])});
  }
  *pic = std::move(out);
  return true;
}

std::vector<uint8_t> EncodeBmp(const Page& page, const Palette& pal) {
  // The headers and the full colour table come to 1078 bytes, which is also the offset of the
  // pixels written below.
  constexpr uint32_t kHeaders = 14 + 40 + 256 * 4;
  constexpr uint32_t kData = uint32_t(kScreenW) * kScreenH;  // rows need no padding
  std::vector<uint8_t> b;
  b.reserve(kHeaders + kData);
  b.push_back('B');
  b.push_back('M');
  Put32(b, kHeaders + kData);
  Put32(b, 0);
  Put32(b, kHeaders);
  Put32(b, 40);
  Put32(b, kScreenW);
  Put32(b, kScreenH);  // bottom-up
  Put16(b, 1);
  Put16(b, 8);
  Put32(b, 0);
  Put32(b, kData);
  Put32(b, 2835);  // 72 dpi
  Put32(b, 2835);
  Put32(b, 256);
  Put32(b, 256);
  // Expand6 repeats the top bits at the bottom, so 63 becomes 255 and not 252; Reduce8 in
  // DecodeBmp brings back the same 0..63 value.
  for (const Rgb& c : pal) {
    b.push_back(Expand6(c.b));
    b.push_back(Expand6(c.g));
    b.push_back(Expand6(c.r));
    b.push_back(0);
  }
  for (int row = kScreenH - 1; row >= 0; --row) {
    const uint8_t* line = page.px.data() + size_t(row) * kScreenW;
    b.insert(b.end(), line, line + kScreenW);
  }
  return b;
}

}  // namespace ostrel
