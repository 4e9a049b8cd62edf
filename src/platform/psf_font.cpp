/*
 * Loads a console font into memory through zlib, tells its format by the first bytes and copies
 * the glyphs into a Font. ReadPsfFile limits the size and passes the bytes to ParsePsf, which
 * chooses ParsePsf1 or ParsePsf2. These must check the header and the length first, because
 * TakeGlyphs copies without bounds checks. Faults go up as text, with the path added by
 * ReadPsfFile, and the caller's Font is written only on success.
 */
#include "platform/psf_font.h"

#include <zlib.h>

#include <algorithm>

namespace ostrel {

namespace {

// Console fonts are a few KB; anything much larger is not one.
constexpr size_t kMaxFontBytes = 1 << 20;

// Reads a little-endian value on any machine. The caller makes sure that four bytes exist at `at`.
uint32_t Le32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 |
         uint32_t(b[at + 3]) << 24;
}

// Copies up to 256 glyphs of `height` rows, `stride` bytes apart, starting
// at `at`; missing glyphs stay blank.
void TakeGlyphs(const std::vector<uint8_t>& b, size_t at, uint32_t count,
                int height, size_t stride, Font* font) {
  font->width = 8;
  font->height = height;
  font->bits.assign(size_t(256) * height, 0);
  for (uint32_t g = 0; g < count && g < 256; ++g) {
    for (int row = 0; row < height; ++row) {
      // Each row is one byte. A stride above the height skips the padding after a glyph.
      font->bits[g * height + row] = b[at + g * stride + row];
    }
  }
}

bool ParsePsf1(const std::vector<uint8_t>& b, Font* font, std::string* error) {
  if (b.size() < 4) {
    *error = "the PSF1 header is cut short";
    return false;
  }
  // The low mode bit marks a font of 512 glyphs. All of them must be present below, though only
  // 256 are kept: at height 16 that takes 4 + 8192 bytes.
  const uint32_t count = (b[2] & 0x01) ? 512 : 256;
  const int height = b[3];
  if (height < 1 || height > 32) {
    *error = "the glyph height " + std::to_string(height) + " is not 1..32";
    return false;
  }
  if (b.size() < 4 + size_t(count) * height) {
    *error = "the glyphs are cut short";
    return false;
  }
  TakeGlyphs(b, 4, count, height, size_t(height), font);
  return true;
}

bool ParsePsf2(const std::vector<uint8_t>& b, Font* font, std::string* error) {
  if (b.size() < 32) {
    *error = "the PSF2 header is cut short";
    return false;
  }
  const uint32_t header = Le32(b, 8), count = Le32(b, 16);
  const uint32_t glyphBytes = Le32(b, 20), height = Le32(b, 24), width = Le32(b, 28);
  if (width < 1 || width > 8) {
    *error = "the glyph width " + std::to_string(width) + " is not 1..8";
    return false;
  }
  // At up to 8 pixels wide a row takes one byte, so a glyph needs at least `height` bytes.
  if (height < 1 || height > 32 || glyphBytes < height) {
    *error = "the glyph height " + std::to_string(height) + " does not fit";
    return false;
  }
  if (count < 1 || header < 32 || header > b.size()) {
    *error = "the header is damaged";
    return false;
  }
  const uint64_t used = std::min<uint32_t>(count, 256);
  // Only the glyphs to be copied must be present: 512 glyphs of 16 bytes after a 32-byte header
  // need 32 + 4096 bytes. The 64-bit sum keeps large header values from wrapping round.
  if (uint64_t(header) + used * glyphBytes > b.size()) {
    *error = "the glyphs are cut short";
    return false;
  }
  TakeGlyphs(b, header, uint32_t(used), int(height), glyphBytes, font);
  return true;
}

}  // namespace

bool ParsePsf(const std::vector<uint8_t>& bytes, Font* font, std::string* error) {
  Font result;
  bool ok = false;
  if (bytes.size() >= 2 && bytes[0] == 0x36 && bytes[1] == 0x04) {
    ok = ParsePsf1(bytes, &result, error);
  } else if (bytes.size() >= 4 && bytes[0] == 0x72 && bytes[1] == 0xb5 &&
             bytes[2] == 0x4a && bytes[3] == 0x86) {
    ok = ParsePsf2(bytes, &result, error);
  } else {
    *error = "not a PSF font";
  }
  if (ok) *font = std::move(result);
  return ok;
}

bool ReadPsfFile(const std::string& path, Font* font, std::string* error) {
  // gzopen also reads files that are not gzipped, passing their bytes through unchanged, so both
  // kinds take this path.
  gzFile f = gzopen(path.c_str(), "rb");
  if (!f) {
    *error = path + ": cannot be opened";
    return false;
  }
  std::vector<uint8_t> bytes;
  uint8_t buf[8192];
  int n;
  // Stops soon after the limit is passed, so a small gzip file that unpacks to a huge one does not
  // fill the memory.
  while ((n = gzread(f, buf, sizeof buf)) > 0 && bytes.size() <= kMaxFontBytes) {
    bytes.insert(bytes.end(), buf, buf + n);
  }
  gzclose(f);
  // n is from the last gzread: negative for an error, 0 at the end, positive when the size limit
  // ended the loop.
  if (n < 0) {
    *error = path + ": cannot be read (damaged gzip data)";
    return false;
  }
  if (bytes.size() > kMaxFontBytes) {
    *error = path + ": too large for a console font";
    return false;
  }
  std::string fault;
  if (!ParsePsf(bytes, font, &fault)) {
    *error = path + ": " + fault;
    return false;
  }
  return true;
}

}  // namespace ostrel
