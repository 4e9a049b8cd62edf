#include "pbem/turn_file.h"

#include <zlib.h>

#include <cstdio>
#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace ostrel {
namespace {

constexpr const char* kMark = "ostrel turn file";
constexpr size_t kMaxPositionBytes = 1 << 20;
constexpr long kMaxLines = 10000000;

std::string Hex32(uint32_t v) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", v);
  return text;
}

uint32_t Crc(const std::string& text) {
  return uint32_t(crc32_z(crc32(0L, Z_NULL, 0), reinterpret_cast<const Bytef*>(text.data()),
                          text.size()));
}

bool ParseU64(const std::string& s, uint64_t max, uint64_t* out) {
  if (s.empty() || s.size() > 20 || s.find_first_not_of("0123456789") != std::string::npos)
    return false;
  errno = 0;
  const unsigned long long v = std::strtoull(s.c_str(), nullptr, 10);
  if (errno != 0 || v > max) return false;
  *out = v;
  return true;
}

bool ParseHex32(const std::string& s, uint32_t* out) {
  if (s.size() != 8 || s.find_first_not_of("0123456789abcdef") != std::string::npos) return false;
  *out = uint32_t(std::strtoul(s.c_str(), nullptr, 16));
  return true;
}

bool ParseBytes(const std::string& s, std::vector<uint8_t>* out) {
  if (s.size() % 2 != 0 || s.size() / 2 > kMaxPositionBytes ||
      s.find_first_not_of("0123456789abcdef") != std::string::npos)
    return false;
  out->clear();
  for (size_t i = 0; i < s.size(); i += 2)
    out->push_back(uint8_t(std::strtoul(s.substr(i, 2).c_str(), nullptr, 16)));
  return true;
}

// Reads "key value..." lines in their order.
class Reader {
 public:
  explicit Reader(const std::string& text) : in_(text) {}
  // The words after `key` on the next line; false with the fault.
  bool Line(const std::string& key, size_t words, std::vector<std::string>* w,
            std::string* fault) {
    std::string line;
    ++number_;
    if (!std::getline(in_, line)) {
      *fault = "it ends before its \"" + key + "\" line";
      return false;
    }
    std::istringstream words_in(line);
    std::string first;
    words_in >> first;
    w->clear();
    for (std::string s; words_in >> s;) w->push_back(s);
    if (first != key || w->size() != words) {
      *fault = "line " + std::to_string(number_) + " is not a \"" + key + "\" line";
      return false;
    }
    return true;
  }
  bool Raw(std::string* line) {
    ++number_;
    return bool(std::getline(in_, *line));
  }
  int Number() const { return number_; }

 private:
  std::istringstream in_;
  int number_ = 0;
};

std::string Bad(const Reader& r, const std::string& what) {
  return "line " + std::to_string(r.Number()) + ": " + what;
}

bool ReadHead(Reader& r, TurnFile* f, std::string* fault) {
  std::vector<std::string> w;
  uint64_t v = 0;
  if (!r.Line("version", 1, &w, fault)) return false;
  f->version = w[0];
  if (!r.Line("turn", 1, &w, fault)) return false;
  if (!ParseU64(w[0], 1000, &v) || v < 1) return *fault = Bad(r, "the turn is not 1..1000"), false;
  f->turn = int(v);
  if (!r.Line("side", 1, &w, fault)) return false;
  if (w[0] != "AXIS" && w[0] != "ALLIED")
    return *fault = Bad(r, "the side is neither AXIS nor ALLIED"), false;
  f->side = w[0] == "AXIS" ? 1 : 0;
  if (!r.Line("follows", 1, &w, fault)) return false;
  uint32_t crc = 0;
  if (w[0] != "none" && !ParseHex32(w[0], &crc))
    return *fault = Bad(r, "\"follows\" names no check"), false;
  f->follows = w[0];
  if (!r.Line("seed", 2, &w, fault)) return false;
  if (!ParseU64(w[0], 0xFFFFFFFFu, &v) || (w[1] != "given" && w[1] != "drawn"))
    return *fault = Bad(r, "the seed is not 0..4294967295 given or drawn"), false;
  f->seed = uint32_t(v);
  f->seedGiven = w[1] == "given";
  return true;
}

bool ReadStart(Reader& r, TurnFile* f, std::string* fault) {
  std::vector<std::string> w;
  uint64_t v = 0;
  if (!r.Line("start", 1, &w, fault)) return false;
  if (w[0] != "new" && w[0] != "position")
    return *fault = Bad(r, "the start is neither new nor position"), false;
  f->startNew = w[0] == "new";
  if (!r.Line("dice", 2, &w, fault)) return false;
  if (!ParseU64(w[0], 0xFFFFFFFFu, &v)) return *fault = Bad(r, "the dice's seed is bad"), false;
  f->diceSeed = uint32_t(v);
  if (!ParseU64(w[1], uint64_t(1) << 40, &f->diceDraws))
    return *fault = Bad(r, "the dice's draws are bad"), false;
  if (!r.Line("clock", 1, &w, fault)) return false;
  char* end = nullptr;
  f->clock = std::strtod(w[0].c_str(), &end);
  if (*end != '\0' || !(f->clock >= 0 && f->clock < 1e9))
    return *fault = Bad(r, "the clock is not 0 or more seconds"), false;
  f->position.clear();
  if (!f->startNew) {
    if (!r.Line("position", 1, &w, fault)) return false;
    if (!ParseBytes(w[0], &f->position) || f->position.empty())
      return *fault = Bad(r, "the position is not hex bytes"), false;
  }
  return true;
}

bool ReadTail(Reader& r, TurnFile* f, std::string* fault) {
  std::vector<std::string> w;
  uint64_t v = 0;
  if (!r.Line("end", 1, &w, fault)) return false;
  if (!ParseHex32(w[0], &f->endState)) return *fault = Bad(r, "the end state is no check"), false;
  if (!r.Line("lines", 1, &w, fault)) return false;
  if (!ParseU64(w[0], kMaxLines, &v)) return *fault = Bad(r, "the count of lines is bad"), false;
  f->recording.clear();
  for (uint64_t i = 0; i < v; ++i) {
    std::string line;
    if (!r.Raw(&line)) return *fault = "the recording ends before its " + w[0] + " lines", false;
    f->recording += line + "\n";
  }
  std::string extra;
  if (r.Raw(&extra)) return *fault = Bad(r, "more follows the check line"), false;
  return true;
}

}  // namespace

std::string TurnFileName(int turn, int side) {
  return "ostrel-" + std::to_string(turn) + "-" + (side == 1 ? "AXIS" : "ALLIED") + ".turn";
}

std::string EncodeTurnFile(const TurnFile& f) {
  std::ostringstream out;
  out << kMark << "\nversion " << f.version << "\nturn " << f.turn << "\nside "
      << (f.side == 1 ? "AXIS" : "ALLIED") << "\nfollows " << f.follows << "\nseed " << f.seed
      << (f.seedGiven ? " given" : " drawn") << "\nstart " << (f.startNew ? "new" : "position")
      << "\ndice " << f.diceSeed << ' ' << f.diceDraws << "\n";
  char clock[40];
  std::snprintf(clock, sizeof clock, "%a", f.clock);
  out << "clock " << clock << "\n";
  if (!f.startNew) {
    out << "position ";
    for (uint8_t b : f.position) {
      char hex[3];
      std::snprintf(hex, sizeof hex, "%02x", b);
      out << hex;
    }
    out << "\n";
  }
  long lines = 0;
  for (char c : f.recording) lines += c == '\n';
  out << "end " << Hex32(f.endState) << "\nlines " << lines << "\n" << f.recording;
  const std::string body = out.str();
  return body + "check " + Hex32(Crc(body)) + "\n";
}

std::string TurnFileCheck(const std::string& text) {
  const size_t at = text.rfind("check ");
  return at == std::string::npos ? "" : text.substr(at + 6, 8);
}

bool DecodeTurnFile(const std::string& text, TurnFile* out, std::string* fault) {
  const size_t at = text.rfind("\ncheck ");
  uint32_t crc = 0;
  if (text.compare(0, std::string(kMark).size() + 1, std::string(kMark) + "\n") != 0) {
    *fault = "it is not a turn file (it does not start with \"" + std::string(kMark) + "\")";
    return false;
  }
  if (at == std::string::npos || text.size() != at + 16 || text.back() != '\n' ||
      !ParseHex32(text.substr(at + 7, 8), &crc)) {
    *fault = "its last line is not its check: the file is cut short or damaged";
    return false;
  }
  const std::string body = text.substr(0, at + 1);
  if (Crc(body) != crc) {
    *fault = "its check does not match its content: the file was damaged or changed by hand";
    return false;
  }
  Reader r(body);
  std::string mark;
  r.Raw(&mark);
  TurnFile f;
  if (!ReadHead(r, &f, fault) || !ReadStart(r, &f, fault) || !ReadTail(r, &f, fault))
    return false;
  *out = std::move(f);
  return true;
}

}  // namespace ostrel
