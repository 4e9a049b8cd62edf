/*
 * Turns a TurnFile into its text and back. EncodeTurnFile writes the lines in a fixed order and
 * closes them with a checksum. DecodeTurnFile tests the mark and the checksum first, then passes
 * one Reader through ReadHead and ReadBody, which take the lines in that same order. The Reader
 * counts lines as it goes, so a fault can name the line it was found on. A change to the layout
 * therefore has to be made in the writer and the reader together.
 */
#include "pbem/turn_file.h"

#include <zlib.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "base/hex_text.h"
#include "base/printable.h"
#include "pbem/action_log.h"
#include "platform/sha256.h"

namespace ostrel {
namespace {

constexpr std::string_view kMark = "ostrel turn file\n";
// 262144 bytes, which is 524288 hex digits, half of what kMaxTurnFileBytes allows for the whole
// file.
constexpr size_t kMaxStateBytes = 1 << 18;

// The fixed eight digits matter: DecodeTurnFile finds the check line by its exact length.
std::string Hex32(uint32_t v) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", v);
  return text;
}

uint32_t Crc(std::string_view text) {
  return uint32_t(crc32_z(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(text.data()),
                          text.size()));
}

bool ParseNumber(std::string_view s, uint64_t max, uint64_t* out) {
  // Leading zeros are refused, so a number has a single spelling: "0" passes and "07" does not.
  // Ten digits cannot overflow 64 bits, which leaves the limit to the comparison below.
  if (s.empty() || s.size() > 10 || s.find_first_not_of("0123456789") != std::string_view::npos ||
      (s.size() > 1 && s[0] == '0'))
    return false;
  const uint64_t v = std::strtoull(std::string(s).c_str(), nullptr, 10);
  if (v > max) return false;
  *out = v;
  return true;
}

// The lines of a text that ends in a newline, without their newlines.
class Lines {
 public:
  // Holds only a view, so the text must outlive this object and the lines it hands out.
  explicit Lines(std::string_view text) : text_(text) {}
  // The next line; false at the end.
  bool Next(std::string_view* line) {
    if (at_ >= text_.size()) return false;
    // The closing newline is a precondition: without it find returns npos, end + 1 wraps to 0 and
    // the reading starts over.
    const size_t end = text_.find('\n', at_);
    *line = text_.substr(at_, end - at_);
    at_ = end + 1;
    ++number_;
    return true;
  }
  int Number() const { return number_; }

 private:
  std::string_view text_;
  size_t at_ = 0;
  int number_ = 0;
};

// Reads "key value" lines in the order the caller asks for them. A line is consumed before it is
// judged, so Here() names the line at fault.
class Reader {
 public:
  explicit Reader(std::string_view body) : lines_(body) {}
  // The value after "key " on the next line; false with the fault.
  bool Value(std::string_view key, std::string_view* value, std::string* fault) {
    std::string_view line;
    if (!lines_.Next(&line)) return Fail("it ends before its \"" + std::string(key) + "\" line", fault);
    // The length test comes first so that line[key.size()] exists. For the key "turn", "turn 3"
    // gives "3", while "turns 3" fails at the blank.
    if (line.size() <= key.size() || line.substr(0, key.size()) != key || line[key.size()] != ' ')
      return Fail(Here() + "is not its \"" + std::string(key) + "\" line", fault);
    *value = line.substr(key.size() + 1);
    return true;
  }
  bool Number(std::string_view key, uint64_t lo, uint64_t hi, uint64_t* v, std::string* fault) {
    std::string_view text;
    if (!Value(key, &text, fault)) return false;
    // The upper bound is checked while parsing and the lower one after it, so *v is compared only
    // once it has been set.
    if (!ParseNumber(text, hi, v) || *v < lo)
      return Fail(Here() + "the " + std::string(key) + " is not " + std::to_string(lo) + ".." +
                      std::to_string(hi),
                  fault);
    return true;
  }
  bool Raw(std::string_view* line) { return lines_.Next(line); }
  std::string Here() const { return "line " + std::to_string(lines_.Number()) + ": "; }
  int Number() const { return lines_.Number(); }
  // Returns false so that callers can set the fault and leave in one statement.
  static bool Fail(const std::string& what, std::string* fault) {
    *fault = what;
    return false;
  }

 private:
  Lines lines_;
};

bool ReadHead(Reader& r, TurnFile* f, std::string* fault) {
  uint64_t v = 0;
  std::string_view w;
  if (!r.Value("format", &w, fault)) return false;
  // Tested before anything else is read, since the lines after it are laid out as this format
  // says.
  if (w != std::to_string(kTurnFileFormat))
    return Reader::Fail("it is a turn file of format \"" + Printable(w, 12) +
                            "\"; this program reads format " + std::to_string(kTurnFileFormat),
                        fault);
  if (!r.Number("rules", 1, 999999, &v, fault)) return false;
  f->rules = int(v);
  if (!r.Number("turn", 1, 255, &v, fault)) return false;
  f->turn = int(v);
  if (!r.Value("side", &w, fault)) return false;
  if (w != "AXIS" && w != "ALLIED")
    return Reader::Fail(r.Here() + "the side is neither AXIS nor ALLIED", fault);
  f->side = w == "AXIS" ? 1 : 0;
  if (!r.Value("follows", &w, fault)) return false;
  if (w != "none" && !(w.size() == 64 && IsLowerHex(w)))
    return Reader::Fail(r.Here() + "\"follows\" names no turn file", fault);
  f->follows = std::string(w);
  if (!r.Value("seed", &w, fault)) return false;
  // "1943 given" splits at 4 into "1943" and "given". With no blank the whole value is taken as
  // the number and the second word is empty, which is refused.
  const size_t blank = w.find(' ');
  const std::string_view how = blank == std::string_view::npos ? "" : w.substr(blank + 1);
  if (!ParseNumber(w.substr(0, blank), 0xFFFFFFFFu, &v) || (how != "given" && how != "drawn"))
    return Reader::Fail(r.Here() + "the seed is not 0..4294967295 given or drawn", fault);
  f->seed = uint32_t(v);
  f->seedGiven = how == "given";
  return true;
}

bool ReadBody(Reader& r, TurnFile* f, std::string* fault) {
  std::string_view w;
  if (!r.Value("start", &w, fault)) return false;
  // Two digits make a byte, so the size is judged from the text before any bytes are built from
  // it.
  if (w.size() / 2 > kMaxStateBytes || !ParseHexText(w, &f->start))
    return Reader::Fail(r.Here() + "the start is not a game state in hex bytes", fault);
  uint64_t count = 0;
  if (!r.Number("actions", 0, kMaxLogLines, &count, fault)) return false;
  f->firstLine = r.Number() + 1;
  f->lines.clear();
  for (uint64_t i = 0; i < count; ++i) {
    std::string_view line;
    if (!r.Raw(&line)) return Reader::Fail("it ends before its " + std::to_string(count) +
                                               " lines of actions",
                                           fault);
    // Each line's form is checked here; whether the action can be played is not decided at this
    // point.
    if (const std::string bad = CheckLogLine(line); !bad.empty())
      return Reader::Fail(r.Here() + bad, fault);
    f->lines.emplace_back(line);
  }
  if (!r.Value("end", &w, fault)) return false;
  if (!(w.size() == 64 && IsLowerHex(w))) return Reader::Fail(r.Here() + "the end names no state", fault);
  f->end = std::string(w);
  std::string_view extra;
  // The body ends with the end line, so any further line is a fault even when the checksum
  // matches.
  if (r.Raw(&extra)) return Reader::Fail(r.Here() + "more follows the end line", fault);
  return true;
}

}  // namespace

std::string TurnFileName(int turn, int side) {
  return "ostrel-" + std::to_string(turn) + "-" + SideWord(side) + ".turn";
}

bool ParseTurnFileName(const std::string& name, int* turn, int* side) {
  const std::string head = "ostrel-";
  // Tries both side words and cuts the fixed head and tail off the name: "ostrel-3-ALLIED.turn"
  // leaves "3". The size test demands at least one character between them and keeps the
  // subtraction below from wrapping. The outputs are set only on a match.
  for (int s : {1, 0}) {
    const std::string tail = std::string("-") + SideWord(s) + ".turn";
    if (name.size() <= head.size() + tail.size() || name.compare(0, head.size(), head) != 0 ||
        name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
      continue;
    uint64_t t = 0;
    if (!ParseNumber(std::string_view(name).substr(head.size(), name.size() - head.size() - tail.size()),
                     100000, &t))
      return false;
    *turn = int(t);
    *side = s;
    return true;
  }
  return false;
}

std::string EncodeTurnFile(const TurnFile& f) {
  std::string out(kMark);
  out += "format " + std::to_string(f.format) + "\nrules " + std::to_string(f.rules) + "\nturn " +
         std::to_string(f.turn) + "\nside " + SideWord(f.side) + "\nfollows " +
         f.follows + "\nseed " + std::to_string(f.seed) + (f.seedGiven ? " given" : " drawn") +
         "\nstart " + HexText(f.start);
  out += "\nactions " + std::to_string(f.lines.size()) + "\n";
  // The stored lines must hold no newline, or the count written above would not agree with the
  // lines read back.
  for (const std::string& line : f.lines) out += line + "\n";
  out += "end " + f.end + "\n";
  return out + "check " + Hex32(Crc(out)) + "\n";
}

std::string TurnFileHash(const std::string& text) { return DigestHex(Sha256(text)); }

std::string WithFreshCheck(const std::string& text) {
  const size_t at = text.rfind("\ncheck ");
  // Keeps the newline before the old check line, as the sum covers it. A text without a check line
  // is summed whole.
  const std::string body = text.substr(0, at == std::string::npos ? text.size() : at + 1);
  return body + "check " + Hex32(Crc(body)) + "\n";
}

bool DecodeTurnFile(const std::string& text, TurnFile* out, std::string* fault) {
  if (text.compare(0, kMark.size(), kMark) != 0) {
    *fault = "it is not a turn file (it does not start with \"ostrel turn file\")";
    return false;
  }
  const size_t at = text.rfind("\ncheck ");
  // Sixteen is the newline, the six characters of "check ", eight digits and the closing newline.
  // Testing the exact length also refuses anything added after the check.
  if (at == std::string::npos || text.size() != at + 16 || text.back() != '\n' ||
      !IsLowerHex(std::string_view(text).substr(at + 7, 8))) {
    *fault = "its last line is not its check: the file is cut short or damaged";
    return false;
  }
  // The view includes the newline at its end, which gives the same bytes EncodeTurnFile summed and
  // the ending Lines relies on.
  const std::string_view body = std::string_view(text).substr(0, at + 1);
  if (Crc(body) != uint32_t(std::strtoul(text.substr(at + 7, 8).c_str(), nullptr, 16))) {
    *fault = "its check does not match its content: the file was damaged or changed by hand";
    return false;
  }
  Reader r(body);
  std::string_view mark;
  // The mark is already checked; reading it here keeps the line numbers equal to the file's own.
  r.Raw(&mark);
  TurnFile f;
  if (!ReadHead(r, &f, fault) || !ReadBody(r, &f, fault)) return false;
  *out = std::move(f);
  return true;
}

}  // namespace ostrel
