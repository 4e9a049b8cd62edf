/*
 * Decodes the map data file from bytes already in memory. ParseMapData checks the header, reads
 * the descriptive words, has Positive and CheckSize vet the dimensions, and only then sizes the
 * hex arrays and fills them. Each stage relies on the one before, so the order of the checks
 * matters. The work goes into a local MapData that is moved to the caller at the very end, so a
 * fault leaves the caller's map untouched.
 */
#include "scenario/scenario_map_data.h"

#include "scenario/scenario_names.h"
#include "base/text_util.h"

namespace ostrel {

namespace {

// The picture is four 800 x 600 quarters; the view is 750 x 460.
constexpr int kPictureW = 1600, kPictureH = 1200;
constexpr int kViewW = 750, kViewH = 460;
constexpr int kMaxTerrain = 10;

// Word i (from 1) of the data; a missing high byte of a last odd byte reads 0.
int16_t Word(const std::vector<uint8_t>& bytes, long i) {
  // Word 1 sits at byte 7, straight after the header, and word 2 at byte 9.
  const size_t at = size_t(kMapHeaderBytes) + size_t(2 * (i - 1));
  const unsigned lo = at < bytes.size() ? bytes[at] : 0;
  const unsigned hi = at + 1 < bytes.size() ? bytes[at + 1] : 0;
  // The cast restores the sign: bytes 255, 255 combine to 65535 and come back as -1.
  return static_cast<int16_t>(lo | (hi << 8));
}

bool Positive(const MapData& m, int word, const char* name, const std::string& file,
              std::string* error) {
  if (m.words[word] >= 1) return true;
  *error = file + ": word" + Num(word) + " (" + name + ") is" +
           Num(m.words[word]) + "; it must be at least 1";
  return false;
}

bool CheckSize(MapData& m, const std::string& file, std::string* error) {
  const int w = m.words[3], h = m.words[4];
  // The scroll limits are the map's pixel size less the view; half a row is also taken off the
  // height. For 30 x 20 hexes of 50 x 60 pixels that gives 750 across and 1200 - 460 - 30 = 710
  // down.
  const long maxX = long(m.columns) * w - kViewW;
  const long maxY = long(m.rows) * h - kViewH - h / 2;
  const std::string size = Num(m.columns) + " x" + Num(m.rows) +
                           " hexes of" + Num(w) + " x" + Num(h) + " pixels";
  if (maxX + kViewW > kPictureW || maxY + kViewH > kPictureH) {
    *error = file + ": a map of" + size + " does not fit the 1600 x 1200 map picture";
    return false;
  }
  if (maxX <= 0 || maxY <= 0) {
    *error = file + ": a map of" + size + " is not larger than the 750 x 460 view";
    return false;
  }
  // The fit check above holds the limits to 850 and 740, so the casts lose nothing.
  m.MaxScrollX = static_cast<int16_t>(maxX);
  m.MaxScrollY = static_cast<int16_t>(maxY);
  return true;
}

}  // namespace

bool ParseMapData(const std::vector<uint8_t>& bytes, const std::string& file,
                  MapData* out, std::string* error) {
  if (bytes.size() < size_t(kMapHeaderBytes)) {
    *error = file + ": the map data file is shorter than its 7-byte header";
    return false;
  }
  if (bytes[0] != kMapMarker) {
    *error = file + ": the map data file does not start with the marker 253 (it has" +
             Num(bytes[0]) + ")";
    return false;
  }
  const long n = Nearest((double(bytes.size()) - kMapHeaderBytes) / 2);
  if (n < kMapDescriptionWords) {
    *error = file + ": the map data file holds" + Num(n) +
             " words, fewer than the 20 words that describe the map";
    return false;
  }
  MapData m;
  for (int i = 1; i <= kMapDescriptionWords; ++i) m.words[i] = Word(bytes, i);
  if (!Positive(m, 1, "columns", file, error) || !Positive(m, 2, "rows", file, error) ||
      !Positive(m, 3, "column width", file, error) ||
      !Positive(m, 4, "row height", file, error))
    return false;
  m.columns = m.words[1];
  m.rows = m.words[2];
  if (!CheckSize(m, file, error)) return false;

  // CheckSize has bounded columns and rows by now, so a corrupt header cannot ask for huge arrays
  // below. A 30 x 20 map needs 20 + 3 * 600 = 1820 words.
  const long hexes = long(m.columns) * m.rows;
  const long needed = kMapDescriptionWords + 3 * hexes;
  if (n < needed) {
    *error = file + ": the map data file holds" + Num(n) + " words; a" +
             Num(m.columns) + " x" + Num(m.rows) + " map needs" + Num(needed);
    return false;
  }
  m.terrain.resize(size_t(hexes));
  m.road.resize(size_t(hexes));
  m.river.resize(size_t(hexes));
  long word = kMapDescriptionWords + 1;
  for (int r = 0; r < m.rows; ++r) {
    for (int c = 0; c < m.columns; ++c) {
      const size_t i = size_t(r) * m.columns + c;
      m.terrain[i] = Word(bytes, word);
      // The accepted range matches the eleven entries of the game's TerrainTable.
      if (m.terrain[i] < 0 || m.terrain[i] > kMaxTerrain) {
        *error = file + ": hex (column" + Num(c) + ", row" + Num(r) + "), word" +
                 Num(word) + ": terrain index" + Num(m.terrain[i]) +
                 " is outside 0..10";
        return false;
      }
      m.road[i] = Word(bytes, word + 1);
      m.river[i] = Word(bytes, word + 2);
      word += 3;
    }
  }
  *out = std::move(m);
  return true;
}

}  // namespace ostrel
