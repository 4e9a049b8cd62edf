// The map data file: a 7-byte memory-image header (marker 253, segment,
// offset, length) and 16-bit little-endian words: 20 words describing the
// map, then terrain, road bits and river bits of every hex, rows outer.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace ostrel {

constexpr int kMapHeaderBytes = 7;
constexpr int kMapMarker = 253;
constexpr int kMapDescriptionWords = 20;

struct MapData {
  std::array<int16_t, kMapDescriptionWords + 1> words{};  // 1..20
  int columns = 0, rows = 0;
  // Per hex, index row * columns + column.
  std::vector<int16_t> terrain, road, river;
  int16_t MaxScrollX = 0, MaxScrollY = 0;
};

// Checks and decodes the file's bytes; false with a message naming `file`
// and what is wrong (word, hex).
bool ParseMapData(const std::vector<uint8_t>& bytes, const std::string& file,
                  MapData* map, std::string* error);

}  // namespace ostrel
