/*
 * Turns a side's memories into lines of text and back, so they can be kept between turns. The
 * encoder writes the kind, the number of memories and a block for each, leaving out entries that
 * hold their default. The decoder walks the same layout in one pass: Reader takes the lines in
 * turn and keeps the first fault with its line number, and Words splits a line into checked
 * numbers. Both directions must agree on the names and order of the lines, so a change to one
 * needs the same change in the other.
 */
#include "ai/side_memory_text.h"

#include <charconv>
#include <sstream>
#include <string_view>

namespace ostrel {
namespace {

constexpr int kMostMemories = 4;
constexpr int kMostHexes = 1 << 16;
constexpr int kMostNumber = 9999;  // strengths, armour, turns

// A unit-indexed list as "unit hex" pairs of the entries that are not -1.
// (Written through a stream: g++ 12 warns falsely on " " + std::to_string.)
void WritePairs(std::ostream& out, const char* name, const std::vector<int>& values) {
  std::ostringstream line;
  // Starts at 1 because units are numbered from 1; a list with only -1 entries writes no line at
  // all, which the reader accepts.
  for (size_t u = 1; u < values.size(); ++u)
    if (values[u] != -1) line << ' ' << u << ' ' << values[u];
  if (!line.str().empty()) out << name << line.str() << '\n';
}

// The words of one line, read as numbers in their ranges.
class Words {
 public:
  explicit Words(std::string_view line) : rest_(line) {}
  // The first word (the line's name).
  std::string_view Name() {
    const size_t end = rest_.find(' ');
    const std::string_view name = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    return name;
  }
  bool More() const { return !rest_.empty(); }
  bool Number(int low, int high, int* out) {
    const size_t end = rest_.find(' ');
    const std::string_view word = rest_.substr(0, end);
    rest_ = end == std::string_view::npos ? std::string_view() : rest_.substr(end + 1);
    // Accepts one spelling per number: "07", "-0" and "-05" are refused, and so is the empty word
    // that two spaces in a row leave. The limit of six characters also keeps the value well inside
    // an int.
    if (word.empty() || word.size() > 6 || (word.size() > 1 && word[0] == '0') || word == "-0" ||
        (word.size() > 2 && word[0] == '-' && word[1] == '0'))
      return false;
    int v = 0;
    const auto [ptr, ec] = std::from_chars(word.data(), word.data() + word.size(), v);
    if (ec != std::errc() || ptr != word.data() + word.size() || v < low || v > high) return false;
    *out = v;
    return true;
  }

 private:
  std::string_view rest_;
};

class Reader {
 public:
  Reader(const std::string& text, int hexes) : text_(text), hexes_(hexes) {}

  bool Read(std::string* kind, std::vector<SideMemory>* out) {
    std::string_view line;
    if (!Next(&line) || line.substr(0, 5) != "kind " || line.size() == 5 || line.size() > 40 ||
        line.find_first_not_of("abcdefghijklmnopqrstuvwxyz", 5) != std::string_view::npos)
      return Fail("the controller's kind expected");
    *kind = std::string(line.substr(5));
    int count = 0;
    // A missing line becomes an empty one, which fails the name check below and so needs no case
    // of its own.
    Words w(Next(&line) ? line : std::string_view());
    if (w.Name() != "memories" || !w.Number(0, kMostMemories, &count) || w.More())
      return Fail("the number of memories expected");
    out->assign(size_t(count), SideMemory{});
    for (SideMemory& m : *out)
      if (!Block(m)) return false;
    if (Next(&line)) return Fail("nothing expected after the last memory");
    return true;
  }
  const std::string& Fault() const { return fault_; }

 private:
  bool Next(std::string_view* line) {
    if (at_ >= text_.size()) return false;
    const size_t end = text_.find('\n', at_);
    if (end == std::string::npos) return false;  // every line ends in a newline
    *line = std::string_view(text_).substr(at_, end - at_);
    at_ = end + 1;
    ++number_;
    return true;
  }
  bool Fail(const std::string& what) {
    fault_ = "line " + std::to_string(number_) + ": " + what;
    return false;
  }

  bool Block(SideMemory& m) {
    std::string_view line;
    int size = 0;
    Words head(Next(&line) ? line : std::string_view());
    // A block covers the whole map or no hexes at all; in the second case the highest hex allowed
    // is -1, so a "seen" line in it is refused.
    if (head.Name() != "memory" || !head.Number(0, kMostHexes, &size) || head.More() ||
        (size != 0 && size != hexes_))
      return Fail("a memory of the map's " + std::to_string(hexes_) + " hexes expected");
    m.sight.byHex.assign(size_t(size), SightMemory::Seen{});
    lastSeen_ = -1;
    // The lines of a block in their order, each at most once.
    static constexpr std::string_view kOrder[] = {"seen", "departed", "objective", "started", "came", "done"};
    size_t next = 0;
    while (Next(&line)) {
      Words w(line);
      const std::string_view name = w.Name();
      // The search starts at `next`, so names cannot go backwards. After "objective" (index 2) it
      // starts at 3 and "departed" is no longer found; "seen" leaves it at 0 and may come again.
      size_t at = next;
      while (at < std::size(kOrder) && kOrder[at] != name) ++at;
      if (at == std::size(kOrder)) return Fail("an unknown or misplaced line");
      next = name == "seen" ? at : at + 1;  // "seen" lines repeat
      if (name == "done") return !w.More() || Fail("nothing expected after done");
      if (!(name == "seen"       ? Seen(w, m.sight)
            : name == "departed" ? Departed(w, m.departed)
            : name == "objective" ? Pairs(w, m.objective)
            : name == "started"  ? Pairs(w, m.startedAt)
                                 : Pairs(w, m.cameFrom)))
        return false;
    }
    return Fail("the memory is cut short (no done)");
  }

  bool Seen(Words& w, SightMemory& sight) {
    int hex = 0, strength = 0, armour = 0, turn = 0, coastal = 0;
    // Hexes must rise from line to line: after hex 12 the next is at least 13, which also rules
    // out duplicates. "seen 12 5 0 3 1" reads as hex 12 with strength 5, armour 0, turn 3,
    // coastal.
    if (!w.Number(lastSeen_ + 1, int(sight.byHex.size()) - 1, &hex) || !w.Number(-1, kMostNumber, &strength) ||
        !w.Number(0, kMostNumber, &armour) || !w.Number(-100, kMostNumber, &turn) ||
        !w.Number(0, 1, &coastal) || w.More())
      return Fail("seen: hex strength armour turn coastal expected, in their ranges, the hexes in order");
    lastSeen_ = hex;
    SightMemory::Seen& s = sight.byHex[size_t(hex)];
    s.strength = strength;
    s.armour = armour;
    s.turn = turn;
    s.coastal = coastal == 1;
    return true;
  }

  bool Departed(Words& w, std::vector<char>& departed) {
    while (w.More()) {
      int unit = 0;
      if (!w.Number(1, kMaxUnits, &unit)) return Fail("departed: unit numbers expected");
      // Units not named keep the fresh memory's entry; the list must have a slot for each number
      // up to kMaxUnits.
      departed[size_t(unit)] = 1;
    }
    return true;
  }

  // Serves the three lists of hexes by unit. A unit named twice keeps the later hex, and a unit
  // without its hex fails the line.
  bool Pairs(Words& w, std::vector<int>& values) {
    while (w.More()) {
      int unit = 0, hex = 0;
      if (!w.Number(1, kMaxUnits, &unit) || !w.Number(0, hexes_ - 1, &hex))
        return Fail("unit and hex pairs expected, each on the map");
      values[size_t(unit)] = hex;
    }
    return true;
  }

  const std::string& text_;
  int hexes_;
  size_t at_ = 0;
  int number_ = 0;
  int lastSeen_ = -1;  // the hex of the block's last seen line
  std::string fault_;
};

}  // namespace

// `kind` is written as given; for DecodeSideMemories to take it back it must be lowercase letters
// only, and there may be at most four memories.
std::string EncodeSideMemories(const std::string& kind, const std::vector<const SideMemory*>& memories) {
  std::ostringstream out;
  out << "kind " << kind << "\nmemories " << memories.size() << '\n';
  for (const SideMemory* m : memories) {
    out << "memory " << m->sight.byHex.size() << '\n';
    // Hexes equal to a default Seen are left out; the reader starts each block from the same
    // default, so they come back unchanged.
    const SightMemory::Seen fresh;
    for (size_t h = 0; h < m->sight.byHex.size(); ++h) {
      const SightMemory::Seen& s = m->sight.byHex[h];
      if (s.strength == fresh.strength && s.armour == fresh.armour && s.turn == fresh.turn &&
          s.coastal == fresh.coastal)
        continue;
      out << "seen " << h << ' ' << s.strength << ' ' << s.armour << ' ' << s.turn << ' '
          << (s.coastal ? 1 : 0) << '\n';
    }
    std::ostringstream departed;
    for (size_t u = 1; u < m->departed.size(); ++u)
      if (m->departed[u]) departed << ' ' << u;
    if (!departed.str().empty()) out << "departed" << departed.str() << '\n';
    WritePairs(out, "objective", m->objective);
    WritePairs(out, "started", m->startedAt);
    WritePairs(out, "came", m->cameFrom);
    out << "done\n";
  }
  return out.str();
}

bool DecodeSideMemories(const std::string& text, int hexes, std::string* kind,
                        std::vector<SideMemory>* out, std::string* fault) {
  if (text.size() > kMaxMemoryTextBytes) return *fault = "too long for a memory", false;
  if (hexes < 1 || hexes > kMostHexes) return *fault = "no map to remember", false;
  Reader reader(text, hexes);
  // Read into locals, so a fault partway leaves the caller's `kind` and `out` as they were.
  std::string k;
  std::vector<SideMemory> memories;
  if (!reader.Read(&k, &memories)) return *fault = reader.Fault(), false;
  *kind = std::move(k);
  *out = std::move(memories);
  return true;
}

}  // namespace ostrel
