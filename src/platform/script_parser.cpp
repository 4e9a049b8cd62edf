// Reading --script files into steps.
#include "platform/script_parser.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/key_codes.h"
#include "base/mouse_buttons.h"
#include "base/printable.h"
#include "platform/bounded_file.h"
#include "platform/script_backend.h"

namespace ostrel {

namespace {

struct NamedKey {
  const char* name;
  KeyPress key;
};

// Searched both ways: by name when a script is read, by the exact pair of codes when one is
// written. Tab and ShiftTab share a scan code, so the character has to be compared too. Keys that
// type no character have 0 there.
constexpr NamedKey kKeyNames[] = {
    {"Esc", {kKeyEsc, 1}},           {"Enter", {kKeyEnter, 28}},
    {"Tab", {kKeyTab, kScanTab}},    {"ShiftTab", {0, kScanTab}},
    {"Backspace", {kKeyBackspace, 14}}, {"Space", {kKeySpace, 57}},
    {"Up", {0, kScanUp}},            {"Down", {0, kScanDown}},
    {"Left", {0, kScanLeft}},        {"Right", {0, kScanRight}},
    {"Home", {0, kScanHome}},        {"End", {0, kScanEnd}},
    {"PgUp", {0, kScanPgUp}},        {"PgDn", {0, kScanPgDn}},
    {"Ins", {0, kScanIns}},          {"Del", {0, kScanDel}},
    {"F1", {0, kScanF1}},            {"F2", {0, kScanF2}},
    {"F3", {0, kScanF3}},            {"F4", {0, kScanF4}},
    {"F5", {0, kScanF5}},            {"F6", {0, kScanF6}},
    {"F7", {0, kScanF7}},            {"F8", {0, kScanF8}},
    {"F9", {0, kScanF9}},            {"F10", {0, kScanF10}},
    {"F11", {0, kScanF11}},          {"F12", {0, kScanF12}},
};

// Takes a whole decimal number in lo..hi and leaves *out alone on failure. The limit of six
// characters, sign included, keeps strtol far from overflow, and the test of *end refuses trailing
// text such as "12x" as well as a lone "-".
bool ParseInt(const std::string& s, int lo, int hi, int* out) {
  if (s.empty() || s.size() > 6) return false;
  char* end = nullptr;
  const long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < lo || v > hi) return false;
  *out = int(v);
  return true;
}

// The character test comes first because strtod alone would also accept signs, exponents, hex,
// "inf" and "nan". What it lets through can still be malformed: "1.2.3" stops at the second point
// and fails on *end. The cap of 1e6 seconds gives at most 1e9 milliseconds, which fits a long when
// exact timing converts the wait.
bool ParseSeconds(const std::string& s, double* out) {
  if (s.empty() || s.find_first_not_of("0123456789.") != std::string::npos) return false;
  char* end = nullptr;
  const double v = std::strtod(s.c_str(), &end);
  if (*end != '\0' || !std::isfinite(v) || v > 1e6) return false;
  *out = v;
  return true;
}

// `at` is the index where the button word may stand. With no word there the left button is meant,
// and a word after it is a fault: for click `at` is 3, so four words pass and five do not.
bool ParseButtons(const std::vector<std::string>& w, size_t at, int* buttons) {
  if (w.size() <= at) {
    *buttons = kLeftButton;
    return true;
  }
  if (w.size() > at + 1) return false;
  if (w[at] == "left") *buttons = kLeftButton;
  else if (w[at] == "right") *buttons = kRightButton;
  else if (w[at] == "both") *buttons = kBothButtons;
  else return false;
  return true;
}

// 0 means the name is unknown, which works because the caller needs a bit that is set.
int ShiftBit(const std::string& s) {
  if (s == "rshift") return kShiftRightBit;
  if (s == "shift") return kShiftLeftBit;
  if (s == "ctrl") return kCtrlBit;
  if (s == "alt") return kAltBit;
  return 0;
}

std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

// With an empty baseDir a relative path stays as it is, so it is taken from the process's current
// folder.
std::string Resolve(const std::string& path, const std::string& baseDir) {
  std::filesystem::path p(path);
  if (p.is_absolute() || baseDir.empty()) return path;
  return (std::filesystem::path(baseDir) / p).string();
}

// Parses one line's words into steps (click gives three); returns the fault.
std::string ParseWords(const std::vector<std::string>& w, const std::string& baseDir,
                       ScriptStep base, std::vector<ScriptStep>* out) {
  // Needs at least one word; ParseScript skips blank lines before it calls this.
  const std::string& op = w[0];
  const size_t n = w.size();
  // Each step starts as a copy of `base`, so it carries the line number and text that
  // ScriptBackend prints when the program does not take the step.
  ScriptStep s = base;
  if (op == "move" || op == "click") {
    if (n < 3) return op + " needs X and Y";
    if (!ParseInt(w[1], 0, kScreenW - 1, &s.x)) return "X \"" + Printable(w[1]) + "\" is not 0..799";
    if (!ParseInt(w[2], 0, kScreenH - 1, &s.y)) return "Y \"" + Printable(w[2]) + "\" is not 0..599";
    s.kind = ScriptStep::kMove;
    if (op == "move") {
      if (n > 3) return "move takes only X and Y";
      out->push_back(s);
      return {};
    }
    // "click 10 20 right" becomes a move to 10,20, a down with the right button and an up. All
    // three are pushed together, after the button word has been checked.
    ScriptStep down = base, up = base;
    if (!ParseButtons(w, 3, &down.buttons)) return "the button must be left, right or both";
    down.kind = ScriptStep::kDown;
    up.kind = ScriptStep::kUp;
    out->insert(out->end(), {s, down, up});
    return {};
  }
  if (op == "down") {
    if (!ParseButtons(w, 1, &s.buttons)) return "the button must be left, right or both";
    s.kind = ScriptStep::kDown;
  } else if (op == "up") {
    if (n != 1) return "up takes nothing after it";
    s.kind = ScriptStep::kUp;
  } else if (op == "key") {
    if (n != 2) return "key needs one key";
    if (!ScriptKeyByName(w[1], &s.key)) return "unknown key \"" + Printable(w[1]) + "\"";
    s.kind = ScriptStep::kKey;
  } else if (op == "hold" || op == "release") {
    // The assignment inside the condition is meant: it stores the bit and tests it for 0 at once.
    // The word count is tested first, so w[1] exists when it is read.
    if (n != 2 || !(s.shiftBit = ShiftBit(w[1]))) return op + " needs shift, ctrl or alt (or rshift, the right Shift)";
    s.kind = op == "hold" ? ScriptStep::kHold : ScriptStep::kRelease;
  } else if (op == "wheel" || op == "tilt") {
    if (n != 2 || !ParseInt(w[1], -100, 100, &s.notches) || s.notches == 0)
      return op + " needs the notches, -100..100 and not 0 (positive: " +
             (op == "wheel" ? "up)" : "right)");
    s.kind = op == "wheel" ? ScriptStep::kWheel : ScriptStep::kTilt;
  } else if (op == "wait") {
    if (n != 2 || !ParseSeconds(w[1], &s.seconds)) return "wait needs seconds (0 or more)";
    s.kind = ScriptStep::kWait;
  } else if (op == "close") {
    if (n != 1) return "close takes nothing after it";
    s.kind = ScriptStep::kClose;
  } else if (op == "tick") {
    // The lower bound of 1 matters: ScriptBackend divides by tickMs and reads 0 as "no exact
    // timing".
    if (n != 2 || !ParseInt(w[1], 1, ScriptBackend::kMaxTickMs, &s.tickMs))
      return "tick needs whole milliseconds from 1 to 1000";
    s.kind = ScriptStep::kTick;
  } else if (op == "shot" || op == "dump") {
    if (n != 2) return op + " needs one file name";
    // The line was split at white space, so a file name holding a space counts as two words and is
    // refused above.
    s.path = Resolve(w[1], baseDir);
    s.kind = op == "shot" ? ScriptStep::kShot : ScriptStep::kDump;
  } else {
    return "unknown step \"" + Printable(op) + "\"";
  }
  // Reached by the steps that give exactly one entry; move and click have returned by now.
  out->push_back(s);
  return {};
}

// "A:S": a character code and a scan code, 0..255 each.
bool KeyByCodes(const std::string& name, KeyPress* key) {
  // "1:30" gives character 1 and scan code 30. An empty half is refused, and so is a second colon,
  // since "2:3" is no number to ParseInt.
  const size_t colon = name.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  int ascii = 0, scan = 0;
  if (!ParseInt(name.substr(0, colon), 0, 255, &ascii) ||
      !ParseInt(name.substr(colon + 1), 0, 255, &scan))
    return false;
  *key = KeyPress{ascii, scan};
  return true;
}

}  // namespace

bool ScriptKeyByName(const std::string& name, KeyPress* key) {
  // A single character stands for itself with scan code 0, so "5" is the digit key's character,
  // not a code. Space falls outside 33..126 and has to be written by its name.
  if (name.size() == 1) {
    const auto c = static_cast<unsigned char>(name[0]);
    if (c < 33 || c > 126) return false;
    *key = KeyPress{c, 0};
    return true;
  }
  for (const auto& k : kKeyNames) {
    if (name == k.name) {
      *key = k.key;
      return true;
    }
  }
  return KeyByCodes(name, key);
}

std::string ScriptKeyName(const KeyPress& key) {
  // The short form is used only with scan code 0, because reading it back gives 0. The character
  // "a" with scan code 30 is therefore written as "97:30", which keeps both codes.
  if (key.scan == 0 && key.ascii >= 33 && key.ascii <= 126) return std::string(1, char(key.ascii));
  for (const auto& k : kKeyNames)
    if (k.key.ascii == key.ascii && k.key.scan == key.scan) return k.name;
  return std::to_string(key.ascii) + ":" + std::to_string(key.scan);
}

bool ParseScript(const std::string& text, const std::string& name,
                 const std::string& baseDir, std::vector<ScriptStep>* steps,
                 std::string* error) {
  // Steps gather here and replace *steps only after the last line has parsed, so a fault anywhere
  // leaves the caller's list untouched.
  std::vector<ScriptStep> out;
  std::istringstream in(text);
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    // Files with CRLF line ends leave a '\r' that getline keeps; it goes before the length and
    // control character tests, so it counts in neither.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kMaxScriptLine || HasControlBytes(line)) {
      *error = name + " line " + std::to_string(number) +
               (line.size() > kMaxScriptLine ? ": longer than any step"
                                            : ": holds a control character");
      return false;
    }
    // Without a '#' find gives npos and substr takes the whole line. There is no quoting, so a '#'
    // inside a file name starts a comment too.
    const std::string code = line.substr(0, line.find('#'));
    const std::vector<std::string> w = Words(code);
    if (w.empty()) continue;
    ScriptStep base;
    base.line = number;
    // A word was found, so neither search can fail. For "  key Esc  # menu" the text runs from
    // index 2 to 8 and is "key Esc".
    const size_t from = code.find_first_not_of(" \t");
    base.text = code.substr(from, code.find_last_not_of(" \t") + 1 - from);
    const std::string fault = ParseWords(w, baseDir, base, &out);
    if (!fault.empty()) {
      *error = name + " line " + std::to_string(number) + ": " + fault;
      return false;
    }
  }
  *steps = std::move(out);
  return true;
}

bool LoadScript(const std::string& file, const std::string& baseDir,
                std::vector<ScriptStep>* steps, std::string* error) {
  std::string text, fault;
  if (!ReadBoundedFile(file, kMaxScriptBytes, &text, &fault)) {
    *error = file + ": the script " + fault;
    return false;
  }
  // The file name goes in as the script's name, so parse faults start with it just as read faults
  // do.
  return ParseScript(text, file, baseDir, steps, error);
}

}  // namespace ostrel
