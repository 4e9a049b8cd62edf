// The part of zlib the game uses, for the browser build, which has no zlib:
// the CRC-32 checksum, and the gz* reading of the fonts, which the browser
// build gets unpacked (a packed file is refused as damaged). Same names and
// types as zlib's, so that the callers build unchanged.
#pragma once

#include <cstddef>

extern "C" {

typedef unsigned char Bytef;
typedef unsigned int uInt;
typedef unsigned long uLong;
typedef struct gzFile_s* gzFile;

#define Z_NULL 0

uLong crc32(uLong crc, const Bytef* buf, uInt len);
uLong crc32_z(uLong crc, const Bytef* buf, size_t len);

gzFile gzopen(const char* path, const char* mode);
// The bytes read, 0 at the end, -1 for a packed (gzip) file or a read error.
int gzread(gzFile file, void* buf, unsigned len);
int gzclose(gzFile file);
}
