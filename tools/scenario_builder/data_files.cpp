/*
 * Turns the scenario's sources into the files the game reads: map, unit list, combat table, help
 * text and palette. Each writer builds its whole output in memory and hands it to WriteBytes only
 * after its checks have passed, so a rejected source leaves an existing output file as it was. A
 * failure returns false with the reason in *error, and checks stop at the first one. Units are
 * checked against the same MapSource that supplies the map data.
 */
#include "data_files.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <set>

#include "text_lines.h"

namespace builder {

namespace {

// Binary mode matters: the callers add CR LF themselves, and text mode on Windows would turn each
// LF into another CR LF.
bool WriteBytes(const std::string& file, const std::string& bytes, std::string* error) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) {
    *error = file + ": cannot be written";
    return false;
  }
  return true;
}

// Low byte first, whatever the host's byte order: 300 (0x012C) becomes 2C 01. Bits above the
// sixteenth are dropped.
void PutWord(std::string& out, int v) {
  out += char(v & 0xFF);
  out += char((v >> 8) & 0xFF);
}

}  // namespace

bool WriteMapData(const MapSource& map, const std::string& file, std::string* error) {
  const std::vector<int> roads = map.RoadBits(), rivers = map.RiverBits();
  std::string data;
  // Words 1..20: size, hex box, numbering (printed number = 100 x (column
  // + 1) + row + 1 in odd columns), switches off, inset 8, vertical columns.
  const int words[20] = {map.columns, map.rows, kW, kH, 100, 1, 0, 1, 100,
                         0, 0, 0, kInset, 0, 1, 0, 0, 0, 0, 0};
  for (int w : words) PutWord(data, w);
  // Row by row, three words a hex: terrain, roads, rivers. All three arrays share the index row *
  // columns + column.
  for (int r = 0; r < map.rows; ++r) {
    for (int c = 0; c < map.columns; ++c) {
      const size_t i = size_t(r * map.columns + c);
      PutWord(data, map.terrain[i]);
      PutWord(data, roads[i]);
      PutWord(data, rivers[i]);
    }
  }
  // A 7-byte header goes before the data: the byte 253 and three words. The last word is the
  // data's length without the header, 40 + 6 bytes per hex, so a map of 10 x 10 gives 640. It has
  // 16 bits, so the data must stay below 65536 bytes.
  std::string bytes;
  bytes += char(253);
  PutWord(bytes, 0);  // segment and offset of the memory image: not used
  PutWord(bytes, 0);
  PutWord(bytes, int(data.size()));
  return WriteBytes(file, bytes + data, error);
}

namespace {

struct UnitRow {
  int size = 0;
  std::string id, division, nationality, type;
  // One field can hold both because turns end at 98 and the numbers of hexes on the map start at
  // 100; WriteUnitList tells them apart that way.
  int location = 0;  // hex number or arrival turn
  int strength = 0, moves = 0;
};

// Side 1 is G and I. Everything else falls to side 0, which means A, B or C because ParseUnit has
// already refused other nations.
int SideOf(const std::string& nationality) {
  return nationality == "G" || nationality == "I" ? 1 : 0;
}

// Fills *u field by field while checking, so after a failure it may be half filled and must not be
// used.
bool ParseUnit(const std::string& file, const SourceLine& line, const MapSource& map,
               UnitRow* u, std::string* error) {
  static const std::set<std::string> kNations = {"G", "I", "A", "B", "C"};
  static const std::set<std::string> kTypes = {"INF", "PARA", "RANG", "TANK", "MECH", "COST"};
  const auto& w = line.words;
  auto fail = [&](const std::string& what) {
    *error = At(file, line) + what;
    return false;
  };
  if (w.size() != 8) return fail("a unit needs: size id division nation type where strength moves");
  if (!ParseInt(w[0], &u->size) || u->size < 1 || u->size > 3) return fail("size must be 1..3");
  u->id = w[1];
  // The line is split into words and cannot hold an empty one, so "-" stands for no division.
  u->division = w[2] == "-" ? "" : w[2];
  if (u->id.size() > 3 || u->division.size() > 3) return fail("id and division: at most 3 characters");
  u->nationality = w[3];
  u->type = w[4];
  if (!kNations.count(u->nationality)) return fail("nation must be G, I, A, B or C");
  if (!kTypes.count(u->type)) return fail("unknown unit type " + u->type);
  // A lone "T" is not taken as a turn; it falls through to the hex branch, where the length check
  // refuses it.
  if (w[5].size() > 1 && w[5][0] == 'T') {
    if (!ParseInt(w[5].substr(1), &u->location) || u->location < 1 || u->location > 98)
      return fail("arrival turn must be T1..T98");
  } else {
    // Exactly four characters, so hexes of the first nine columns need a leading zero: 0204 gives
    // column 1, row 3.
    if (w[5].size() != 4 || !ParseInt(w[5], &u->location)) return fail("where: a hex number or T<turn>");
    const Hex h = FromPrinted(u->location);
    // Inside comes first so that Land is asked only about hexes of the map. Hex (0, 0) is refused
    // even if it is land, because the game keeps units that are off the map at that position.
    if (!map.Inside(h) || PrintedNumber(h) != u->location || !map.Land(h) || (h.c == 0 && h.r == 0))
      return fail("hex " + w[5] + " is not a land hex of the map");
  }
  if (!ParseInt(w[6], &u->strength) || !ParseInt(w[7], &u->moves) || u->strength < 0 ||
      u->strength > 255 || u->moves < 0 || u->moves > 255)
    return fail("strength and moves must be 0..255");
  return true;
}

}  // namespace

bool WriteUnitList(const MapSource& map, const std::string& source, const std::string& file,
                   std::string* error) {
  std::vector<SourceLine> lines;
  if (!ReadSourceLines(source, &lines, error)) return false;
  std::string csv = "Size,Unit,Division,Nation,Type,Location,Strength,Moves,Notes\r\n";
  std::map<int, std::pair<int, int>> stacks;  // hex -> (units, side)
  int count = 0;
  for (const SourceLine& line : lines) {
    UnitRow u;
    if (!ParseUnit(source, line, map, &u, error)) return false;
    if (++count > 100) {
      *error = At(source, line) + "more than 100 units";
      return false;
    }
    // Arrivals skip the stacking checks, so any number of units may share a turn.
    if (u.location >= 100) {
      auto& [units, side] = stacks[u.location];
      if (units > 0 && side != SideOf(u.nationality)) {
        *error = At(source, line) + "units of both sides in hex " + std::to_string(u.location);
        return false;
      }
      if (++units > 3) {
        *error = At(source, line) + "more than three units in hex " + std::to_string(u.location);
        return false;
      }
      side = SideOf(u.nationality);
    }
    // The arrival turn loses its T here: T5 is written as 5. Rows end after the moves, leaving out
    // the Notes column.
    csv += std::to_string(u.size) + "," + u.id + "," + u.division + "," + u.nationality +
           "," + u.type + "," + std::to_string(u.location) + "," + std::to_string(u.strength) +
           "," + std::to_string(u.moves) + "\r\n";
  }
  // The end row has 999 in the size column, which no unit can have since sizes stop at 3.
  csv += "999,END,,,,0,0,0\r\n";
  return WriteBytes(file, csv, error);
}

// Reads two sections in a fixed order. The "losses" line sets the title, and a title that is not
// empty is also the switch from odds rows to loss rows. A "losses" line without a title therefore
// leaves the parser in the odds section.
bool WriteCombatTable(const std::string& source, const std::string& file, std::string* error) {
  std::vector<SourceLine> lines;
  if (!ReadSourceLines(source, &lines, error)) return false;
  std::string odds, losses, title;
  int oddsRows = 0, lossRows = 0;
  for (const SourceLine& line : lines) {
    const auto& w = line.words;
    if (w[0] == "losses") {
      // Cut from the raw text, not joined from the words, so that blanks inside the title survive.
      // If only blanks follow, substr starts at the end and gives an empty title.
      title = line.text.substr(line.text.find("losses") + 6);
      title = title.substr(title.find_first_not_of(' ') == std::string::npos ? title.size()
                                                                            : title.find_first_not_of(' '));
      continue;
    }
    if (w.size() == 9 && title.empty()) {
      odds += "\"" + w[0] + "\"";
      for (size_t k = 1; k < 9; ++k) {
        if (w[k].size() > 4) {
          *error = At(source, line) + "a result is at most 4 characters: " + w[k];
          return false;
        }
        odds += "," + (w[k] == "--" ? std::string("NE") : w[k]);
      }
      odds += "\r\n";
      ++oddsRows;
    } else if (w.size() == 2 && !title.empty()) {
      // Checked as text and not parsed as a number, so leading zeros such as 00112233 reach the
      // file.
      if (w[1].size() != 8 || w[1].find_first_not_of("0123456789") != std::string::npos) {
        *error = At(source, line) + "attacker losses are 8 digits, one per die roll";
        return false;
      }
      losses += "\"" + w[0] + "\"," + w[1] + "\r\n";
      ++lossRows;
    } else {
      *error = At(source, line) + "expected an odds row of 9 words or a loss row of 2";
      return false;
    }
  }
  if (oddsRows != 11 || lossRows != 5) {
    *error = source + ": the table needs 11 odds rows and 5 loss rows";
    return false;
  }
  return WriteBytes(file, odds + "\"" + title + "\"\r\n" + losses, error);
}

// The help viewer's limits: 35 topics in its contents, 400 entries in all
// (the contents, two blank rows, then the text with long lines wrapped, as
// the viewer wraps them), and a contents line finds its topic by the first 9
// characters, which must therefore differ from topic to topic.
constexpr int kHelpTopics = 35, kHelpEntries = 400, kTopicKey = 9;

// The entries the viewer makes of a line of 60 characters or more: a piece
// ends before the first blank at least 60 characters after the last cut.
int WrappedPieces(const std::string& line) {
  // Example: 130 characters with blanks at indexes 70 and 125. The first cut sets p to 71, and the
  // next search starts at index 130, because the second blank is only 55 characters further on.
  // The result is two pieces.
  int pieces = 1;
  for (size_t p = 0;; ++pieces) {  // p: the last cut's blank, counted from 1
    const size_t blank = line.find(' ', p + 59);
    if (blank == std::string::npos) return pieces;
    p = blank + 1;
    // The blank was the last character, so nothing is left for another piece.
    if (p + 1 > line.size()) return pieces;
  }
}

bool WriteHelp(const std::string& source, const std::string& file, std::string* error) {
  std::ifstream in(source);
  if (!in) {
    *error = source + ": cannot be read";
    return false;
  }
  std::string out, line;
  int number = 0, entries = 0;
  std::map<std::string, int> topics;  // topic key -> line
  while (std::getline(in, line)) {
    ++number;
    // Removing the CR keeps it out of the length and the topic key, and keeps the output from
    // getting two.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (!line.empty() && line[0] == '*') {
      // The key includes the asterisk, so the next eight characters decide. On a duplicate,
      // emplace leaves the first entry in place and returns it, which gives the message the
      // earlier line's number.
      const auto [at, fresh] = topics.emplace(line.substr(0, kTopicKey), number);
      if (!fresh) {
        *error = source + ":" + std::to_string(number) + ": the topic starts as the one of line " +
                 std::to_string(at->second) + " does: the contents find a topic by its first " +
                 std::to_string(kTopicKey) + " characters";
        return false;
      }
      ++entries;
    } else if (line.size() >= 60) {
      std::fprintf(stderr, "%s:%d: note: a line of 60 characters or more is wrapped\n",
                   source.c_str(), number);
      entries += WrappedPieces(line);
    } else {
      ++entries;
    }
    out += line + "\r\n";
  }
  if (topics.size() > kHelpTopics) {
    *error = source + ": more than 35 topics";
    return false;
  }
  // Topic lines count twice, once in the contents and once in the text. With 30 topics, 400 - 30 -
  // 2 leaves 368 entries for the text, topic lines included.
  if (int(topics.size()) + 2 + entries > kHelpEntries) {
    *error = source + ": the help viewer shows at most " + std::to_string(kHelpEntries) +
             " rows, contents included; this text needs " +
             std::to_string(int(topics.size()) + 2 + entries);
    return false;
  }
  return WriteBytes(file, out, error);
}

bool WritePalette(const Palette& pal, const std::string& file, std::string* error) {
  // "0" and the digit below 10, a blank and two digits from 10 on.
  auto field = [](int v) {
    // 7 becomes "07" and 42 becomes " 42", so a field is two or three characters wide.
    return v < 10 ? "0" + std::to_string(v) : " " + std::to_string(v);
  };
  std::string out;
  for (const Rgb& c : pal) out += field(c.r) + " " + field(c.g) + " " + field(c.b) + "\r\n";
  return WriteBytes(file, out, error);
}

}  // namespace builder
