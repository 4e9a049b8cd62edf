/*
 * Turns the text of a map file into a MapSource and derives bit masks per hex from it.
 * ReadMapSource feeds the split lines to a Parser, whose Line method chooses the handling by the
 * first word and fills the caller's map directly; the first failure stores one message and ends
 * the reading. Order matters in the text: the size comes first, because hexes are checked against
 * it, and the grid comes before the roads, because these are checked against the terrain. RoadBits
 * and RiverBits rely on hexes and sides that have passed those checks.
 */
#include "map_source.h"

#include <map>

#include "text_lines.h"

namespace builder {

namespace {

// Case matters: 'c' is clear ground, 'C' a city.
const std::map<char, int> kTerrainChars = {
    {'0', kPlain},    {'c', kClear},  {'e', kEvacuate}, {'t', kTown},
    {'a', kAirport},  {'b', kBeach},  {'h', kHill},     {'m', kMountain},
    {'.', kOcean},    {'C', kCity},   {'v', kVolcano}};

// Takes exactly four characters, so 803 is refused where 0803 may pass. The number is turned into
// a hex and back again, which refuses numbers that no hex carries. *hex is written before that
// test, so its value means nothing after a failure.
bool ParseHex(const MapSource& map, const std::string& word, Hex* hex) {
  int n = 0;
  if (word.size() != 4 || !ParseInt(word, &n)) return false;
  *hex = FromPrinted(n);
  return map.Inside(*hex) && PrintedNumber(*hex) == n;
}

// The hexes on both sides of the hexside must lie on the map, since RiverBits writes to both by
// index.
bool ParseSide(const MapSource& map, const std::string& word, HexSide* side) {
  const auto colon = word.find(':');
  if (colon == std::string::npos) return false;
  const auto dir = DirectionNamed(word.substr(colon + 1));
  if (!dir || !ParseHex(map, word.substr(0, colon), &side->hex)) return false;
  side->dir = *dir;
  return map.Inside(Step(side->dir, side->hex));
}

bool Adjacent(Hex a, Hex b) {
  for (int d : kDirs)
    if (Step(d, a) == b) return true;
  return false;
}

// Works on the caller's map and error through references and a pointer, so it must not outlive
// them. Nothing is rolled back: after a failure the map keeps what was read so far.
struct Parser {
  const std::string& file;
  MapSource& map;
  std::string* error;

  // Returns false so that a caller can report and leave in one statement.
  bool Fail(const SourceLine& line, const std::string& what) {
    *error = At(file, line) + what;
    return false;
  }

  // i is the loop index of ReadMapSource. It comes in at the "grid" line and leaves at the "end"
  // line, which the loop then steps past: with three rows and "grid" at 5, the rows are 6 to 8 and
  // "end" is 9.
  bool Grid(const std::vector<SourceLine>& lines, size_t& i) {
    const SourceLine& head = lines[i];
    if (map.columns <= 0) return Fail(head, "\"size\" must come before the grid");
    for (int r = 0; r < map.rows; ++r) {
      if (++i >= lines.size()) return Fail(head, "the grid ends early");
      const std::string& row = lines[i].words[0];
      if (int(row.size()) != map.columns)
        return Fail(lines[i], "a grid row must have one character per column");
      for (char ch : row) {
        const auto t = kTerrainChars.find(ch);
        if (t == kTerrainChars.end())
          return Fail(lines[i], std::string("unknown terrain character '") + ch + "'");
        map.terrain.push_back(t->second);
      }
    }
    // The message names the line before, since i may now be past the last one.
    if (++i >= lines.size() || lines[i].words[0] != "end")
      return Fail(lines[i - 1], "the grid must end with \"end\"");
    return true;
  }

  bool Road(const SourceLine& line) {
    std::vector<Hex> path;
    for (size_t k = 1; k < line.words.size(); ++k) {
      Hex h;
      if (!ParseHex(map, line.words[k], &h)) return Fail(line, "bad hex " + line.words[k]);
      if (!map.Land(h)) return Fail(line, "road through the sea at " + line.words[k]);
      if (!path.empty() && !Adjacent(path.back(), h))
        return Fail(line, "road hexes " + line.words[k - 1] + " and " + line.words[k] +
                              " are not neighbours");
      path.push_back(h);
    }
    // Stored only once the whole line has passed. A road of a single hex is kept but sets no bits.
    map.roads.push_back(path);
    return true;
  }

  bool Sides(const SourceLine& line, std::vector<HexSide>* out) {
    for (size_t k = 1; k < line.words.size(); ++k) {
      HexSide s;
      if (!ParseSide(map, line.words[k], &s))
        return Fail(line, "bad hexside " + line.words[k] + " (hex:N|NE|SE|S|SW|NW)");
      out->push_back(s);
    }
    return true;
  }

  bool Line(const std::vector<SourceLine>& lines, size_t& i) {
    const SourceLine& line = lines[i];
    const std::string& key = line.words[0];
    if (key == "size") {
      if (line.words.size() != 3 || !ParseInt(line.words[1], &map.columns) ||
          !ParseInt(line.words[2], &map.rows) || map.columns < 1 || map.rows < 1)
        return Fail(line, "size needs columns and rows");
      return true;
    }
    if (key == "grid") return Grid(lines, i);
    if (key == "road") return Road(line);
    if (key == "river") {
      // Each river line gets a list of its own, filled in place, while the cliffs of several lines
      // share one list.
      map.rivers.emplace_back();
      return Sides(line, &map.rivers.back());
    }
    if (key == "cliff") return Sides(line, &map.cliffs);
    if (key == "mainland") {
      for (size_t k = 1; k < line.words.size(); ++k) {
        Hex h;
        if (!ParseHex(map, line.words[k], &h)) return Fail(line, "bad hex " + line.words[k]);
        map.mainland.push_back(h);
      }
      return true;
    }
    if (key == "place" || key == "sea") {
      // place HHHH ANCHOR NAME WORDS / sea X Y TEXT WORDS
      if (line.words.size() < 4) return Fail(line, key + " needs a position and a name");
      std::string text;
      // The words from the fourth on are joined by single spaces: place, 0803, S, Port, Town gives
      // "Port Town".
      for (size_t k = 3; k < line.words.size(); ++k) text += (k > 3 ? " " : "") + line.words[k];
      if (key == "sea") {
        SeaLabel s;
        if (!ParseInt(line.words[1], &s.x) || !ParseInt(line.words[2], &s.y))
          return Fail(line, "sea needs x and y");
        s.text = text;
        map.seaLabels.push_back(s);
        return true;
      }
      Place p;
      if (!ParseHex(map, line.words[1], &p.hex)) return Fail(line, "bad hex " + line.words[1]);
      if (line.words[2].size() != 1 || std::string("NSEW").find(line.words[2][0]) == std::string::npos)
        return Fail(line, "the anchor must be N, S, E or W");
      p.anchor = line.words[2][0];
      p.name = text;
      map.places.push_back(p);
      return true;
    }
    return Fail(line, "unknown line \"" + key + "\"");
  }
};

}  // namespace

// Each step of a road marks the direction in the hex it leaves and the opposite one in the hex it
// enters. The bits are ORed, so roads that cross or overlap add up.
std::vector<int> MapSource::RoadBits() const {
  std::vector<int> bits(terrain.size(), 0);
  for (const auto& path : roads) {
    for (size_t k = 1; k < path.size(); ++k) {
      for (int d : kDirs) {
        if (Step(d, path[k - 1]) == path[k]) {
          bits[size_t(path[k - 1].r * columns + path[k - 1].c)] |= d;
          bits[size_t(path[k].r * columns + path[k].c)] |= Opposite(d);
        }
      }
    }
  }
  return bits;
}

std::vector<int> MapSource::RiverBits() const {
  std::vector<int> bits(terrain.size(), 0);
  // Marks the side in both hexes. Directions go up to 32 and fit in the low byte, so the shift
  // keeps cliffs apart from rivers: a cliff on side 4 sets 4 << 8 = 1024.
  auto mark = [&](const HexSide& s, int shift) {
    const Hex other = Step(s.dir, s.hex);
    bits[size_t(s.hex.r * columns + s.hex.c)] |= s.dir << shift;
    bits[size_t(other.r * columns + other.c)] |= Opposite(s.dir) << shift;
  };
  for (const auto& river : rivers)
    for (const auto& s : river) mark(s, 0);
  for (const auto& s : cliffs) mark(s, 8);
  return bits;
}

bool ReadMapSource(const std::string& file, MapSource* map, std::string* error) {
  std::vector<SourceLine> lines;
  if (!ReadSourceLines(file, &lines, error)) return false;
  Parser p{file, *map, error};
  for (size_t i = 0; i < lines.size(); ++i)
    if (!p.Line(lines, i)) return false;
  // A size line of 25 by 14 without a grid is caught here, as 0 terrain entries are compared with
  // 350.
  if (map->terrain.size() != size_t(map->columns) * map->rows) {
    *error = file + ": no grid";
    return false;
  }
  return true;
}

}  // namespace builder
