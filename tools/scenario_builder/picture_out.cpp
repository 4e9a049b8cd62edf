/*
 * Writes parts of the palette-indexed canvas as GIF or PNG, and plain RGBA data as PNG. The GIF
 * goes through giflib, while the PNGs are put together in memory: rows are gathered with their
 * filter bytes, packed by Deflate, wrapped by Chunk and written in one go by WriteBytes. Both
 * palette formats pass the colours through Expand, so they show the same shades. Failures come
 * back as false with a message that starts with the file name.
 */
#include "picture_out.h"

#include <gif_lib.h>
#include <zlib.h>

#include <fstream>
#include <vector>

namespace builder {

namespace {

// Stretches 0..63 to 0..255 by repeating the top bits at the bottom: 63 gives 252 | 3 = 255, and
// 32 gives 128 | 2 = 130. A plain shift would leave white at 252.
uint8_t Expand(uint8_t v) { return uint8_t((v << 2) | (v >> 4)); }

}  // namespace

bool WriteGifQuarter(const Canvas& cv, const Palette& pal, int x0, int y0,
                     const std::string& file, std::string* error) {
  int err = 0;
  // The false lets an existing file be overwritten.
  GifFileType* gif = EGifOpenFileName(file.c_str(), false, &err);
  if (!gif) {
    *error = file + ": cannot be written (" + GifErrorString(err) + ")";
    return false;
  }
  // Has to be set before the screen descriptor, because the file header is written along with
  // that.
  EGifSetGifVersion(gif, false);  // GIF87a
  std::vector<GifColorType> colours(256);
  for (size_t i = 0; i < 256; ++i)
    colours[i] = GifColorType{Expand(pal[i].r), Expand(pal[i].g), Expand(pal[i].b)};
  ColorMapObject* map = GifMakeMapObject(256, colours.data());
  bool ok = EGifPutScreenDesc(gif, 800, 600, 8, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, 800, 600, false, nullptr) == GIF_OK;
  std::vector<GifPixelType> line(800);
  for (int y = 0; ok && y < 600; ++y) {
    for (int x = 0; x < 800; ++x) line[size_t(x)] = cv.At(x0 + x, y0 + y);
    ok = EGifPutLine(gif, line.data(), 800) == GIF_OK;
  }
  // giflib keeps its own copy of the colour map, so this one is freed here on success and failure
  // alike.
  GifFreeMapObject(map);
  // Closed even after an error, since this also releases the giflib handle. A failure while
  // closing counts as a failed write.
  if (EGifCloseFile(gif, &err) != GIF_OK) ok = false;
  if (!ok) *error = file + ": cannot be written";
  return ok;
}

namespace {

// The length counts the data alone, while the checksum covers type and data but not the length.
// Both are stored with the high byte first, so a length of 13 becomes 0, 0, 0, 13. The type must
// have four characters.
void Chunk(std::string& out, const char* type, const std::string& data) {
  const uint32_t n = uint32_t(data.size());
  for (int s = 24; s >= 0; s -= 8) out += char((n >> s) & 0xFF);
  const std::string body = std::string(type, 4) + data;
  out += body;
  const uint32_t crc = uint32_t(crc32(0, reinterpret_cast<const Bytef*>(body.data()), uInt(body.size())));
  for (int s = 24; s >= 0; s -= 8) out += char((crc >> s) & 0xFF);
}

std::string Be32(uint32_t v) {
  std::string s;
  for (int sh = 24; sh >= 0; sh -= 8) s += char((v >> sh) & 0xFF);
  return s;
}

std::string Deflate(const std::string& raw) {
  // compressBound gives the worst case; compress2 then puts the real length into size, and the
  // string is cut to it.
  uLongf size = compressBound(uLong(raw.size()));
  std::string z(size, '\0');
  compress2(reinterpret_cast<Bytef*>(z.data()), &size, reinterpret_cast<const Bytef*>(raw.data()),
            uLong(raw.size()), 6);
  z.resize(size);
  return z;
}

bool WriteBytes(const std::string& bytes, const std::string& file, std::string* error) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
  // A failed open leaves the stream in a failed state, so this test covers it too.
  if (!out) {
    *error = file + ": cannot be written";
    return false;
  }
  return true;
}

}  // namespace

bool WritePngRgba(int w, int h, const std::vector<uint8_t>& rgba, const std::string& file,
                  std::string* error) {
  std::string raw;
  for (int y = 0; y < h; ++y) {
    // Each PNG row starts with a filter byte; 0 means the pixels follow unchanged.
    raw += char(0);
    raw.append(reinterpret_cast<const char*>(&rgba[size_t(y) * w * 4]), size_t(w) * 4);
  }
  std::string png = "\x89PNG\r\n\x1a\n";
  // The length of 5 is needed because the text holds zero bytes, at which a plain C string would
  // end.
  Chunk(png, "IHDR", Be32(uint32_t(w)) + Be32(uint32_t(h)) + std::string("\x08\x06\x00\x00\x00", 5));
  Chunk(png, "IDAT", Deflate(raw));
  Chunk(png, "IEND", "");
  return WriteBytes(png, file, error);
}

bool WritePng(const Canvas& cv, const Palette& pal, int x0, int y0, int w, int h, int step,
              const std::string& file, std::string* error) {
  // Takes every step-th pixel without averaging, as palette indices cannot be mixed. Division
  // drops the remainder: 800 wide at step 3 gives 266 columns. step must not be 0.
  const int ow = w / step, oh = h / step;
  std::string raw;
  for (int y = 0; y < oh; ++y) {
    raw += char(0);
    for (int x = 0; x < ow; ++x) raw += char(cv.At(x0 + x * step, y0 + y * step));
  }
  const std::string z = Deflate(raw);
  std::string png = "\x89PNG\r\n\x1a\n";
  Chunk(png, "IHDR", Be32(uint32_t(ow)) + Be32(uint32_t(oh)) + std::string("\x08\x03\x00\x00\x00", 5));
  std::string plte;
  for (const Rgb& c : pal) {
    plte += char(Expand(c.r));
    plte += char(Expand(c.g));
    plte += char(Expand(c.b));
  }
  // The palette has to stand before the image data.
  Chunk(png, "PLTE", plte);
  Chunk(png, "IDAT", z);
  Chunk(png, "IEND", "");
  return WriteBytes(png, file, error);
}

}  // namespace builder
