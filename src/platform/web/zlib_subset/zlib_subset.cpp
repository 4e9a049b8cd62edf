/*
 * CRC-32 comes from a table built at compile time, and the gz calls are thin wrappers over stdio.
 * A handle from gzopen owns its FILE until gzclose, which frees both.
 */
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>

namespace {

// The reflected CRC-32 of zlib (polynomial 0xEDB88320), a byte at a time.
constexpr std::array<uint32_t, 256> MakeTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

constexpr std::array<uint32_t, 256> kTable = MakeTable();

}  // namespace

struct gzFile_s {
  std::FILE* file = nullptr;
  bool started = false;
};

extern "C" {

uLong crc32_z(uLong crc, const Bytef* buf, size_t len) {
  if (!buf) return 0;
  // The value is inverted on entry and again on return, so passing one call's result to the next
  // continues the checksum over split data; start with 0.
  uint32_t c = uint32_t(crc) ^ 0xFFFFFFFFu;
  for (size_t i = 0; i < len; ++i) c = kTable[(c ^ buf[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

uLong crc32(uLong crc, const Bytef* buf, uInt len) { return crc32_z(crc, buf, len); }

gzFile gzopen(const char* path, const char* mode) {
  std::FILE* f = std::fopen(path, mode);
  if (!f) return nullptr;
  return new gzFile_s{f};
}

int gzread(gzFile file, void* buf, unsigned len) {
  const size_t n = std::fread(buf, 1, len, file->file);
  if (std::ferror(file->file)) return -1;
  const auto* bytes = static_cast<const unsigned char*>(buf);
  // A gzip member: this build has no inflater.
  if (!file->started && n >= 2 && bytes[0] == 0x1f && bytes[1] == 0x8b) return -1;
  // Set once a read passes, so a later chunk of a plain file may begin with 1f 8b.
  file->started = true;
  return int(n);
}

int gzclose(gzFile file) {
  const int status = std::fclose(file->file);
  delete file;
  return status;
}
}
