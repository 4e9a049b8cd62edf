// Actions as one line of text each: the writer and the strict reader.
#include "rules/action_text.h"
#include "base/overloaded.h"
#include "state/hex_code.h"

#include <array>
#include <vector>

namespace ostrel {
namespace {

// Hexes as the map numbers them: HexCode(column, row), four digits.
std::string HexText(int column, int row) {
  // Short codes are padded, 110 to "0110", because Fields::Hex takes exactly four digits.
  const int code = HexCode(column, row);
  std::string digits = std::to_string(code);
  return code >= 0 && code < 1000 ? std::string(4 - digits.size(), '0') + digits : digits;
}

template <class T>
std::string Answer(const std::optional<T>& v, const char* yes, const char* no) {
  // An unanswered question is written "-", which keeps it apart from a no when the line is read
  // back.
  return v ? (*v ? yes : no) : "-";
}

std::string Choice(const std::optional<int>& v, const std::array<const char*, 3>& names) {
  // Choices count from 1 and the names from 0, so 2 among the combat choices gives "attack". A
  // value outside 1..3 is written as its digits.
  return v && *v >= 1 && *v <= 3 ? names[size_t(*v - 1)] : v ? std::to_string(*v) : "-";
}

// The order is the meaning: the writer and Fields::Word both take the place in the list plus one
// as the choice, so reordering the words changes what existing lines say.
constexpr std::array<const char*, 3> kCombatChoices{"probe", "attack", "assault"};
constexpr std::array<const char*, 3> kVictoryChoices{"continue", "newgame", "quit"};

}  // namespace

// Each type gives a keyword and its fields, one blank apart, in the order Parse reads them, so the
// two must change together. An UndoMove of unit 7 gives "undo 7 yes", "undo 7 no" or, unanswered,
// "undo 7 -".
std::string ActionText(const Action& action) {
  const auto num = [](int n) { return std::to_string(n); };
  const auto opt = [](const std::optional<int>& n) { return n ? std::to_string(*n) : "-"; };
  return std::visit(
      Overloaded{
          [&](const SelectUnit& a) {
            return "select " + HexText(a.column, a.row) + ' ' + opt(a.unit) +
                   (a.showChooser ? " chooser" : " plain");
          },
          [&](const DropSelection& a) { return std::string(a.keepOrder ? "drop keep" : "drop"); },
          [&](const MoveUnit& a) { return "move " + num(a.unit) + ' ' + HexText(a.column, a.row); },
          [&](const EvacuateUnit& a) {
            return "evacuate " + num(a.unit) + ' ' + HexText(a.column, a.row);
          },
          [&](const DeclareAttack& a) {
            return "attack " + num(a.unit) + ' ' + HexText(a.column, a.row);
          },
          [&](const UndoMove& a) { return "undo " + num(a.unit) + ' ' + Answer(a.confirmed, "yes", "no"); },
          [&](const SetPosture& a) { return "posture " + num(a.unit) + ' ' + opt(a.posture); },
          [&](const ResolveCombat& a) {
            return "resolve " + HexText(a.column, a.row) + ' ' + Choice(a.choice, kCombatChoices) + ' ' +
                   Answer(a.navalFire, "fire", "save");
          },
          [&](const PickArrival& a) { return "pick " + num(a.slot); },
          [&](const DropArrival&) { return std::string("unpick"); },
          [&](const LandArrival& a) { return "land " + HexText(a.column, a.row); },
          [&](const EndPhase& a) {
            return "end " + Answer(a.proceedWithoutMoves, "proceed", "cancel") + ' ' +
                   Answer(a.hotseat, "hotseat", "nohotseat") + ' ' +
                   Choice(a.victoryChoice, kVictoryChoices);
          },
      },
      action);
}

namespace {

// The reader of one line's fields; the first failure is kept.
class Fields {
 public:
  // The fields are views into the caller's line and the error is the caller's string, so both must
  // outlive this object.
  Fields(std::vector<std::string_view> fields, std::string& error)
      : f_(std::move(fields)), error_(error) {}

  // The count includes the keyword: "move" with its unit and hex is Count(3). Call it before the
  // readers below, which index the fields without a check of their own.
  bool Count(size_t n) {
    if (f_.size() == n) return true;
    return Fail(std::string(f_[0]) + " takes " + std::to_string(n - 1) + " field" +
                (n == 2 ? "" : "s") + ", not " + std::to_string(f_.size() - 1));
  }
  // A decimal number in lo..hi written without a sign or leading zeros.
  bool Number(size_t i, int lo, int hi, const char* what, int& out) {
    const std::string_view s = f_[i];
    const bool negative = !s.empty() && s[0] == '-';
    const std::string_view digits = negative ? s.substr(1) : s;
    // At most four digits keeps the value well inside an int. A lone "0" passes, "07" does not.
    bool ok = !digits.empty() && digits.size() <= 4 && !(digits[0] == '0' && digits.size() > 1);
    int v = 0;
    for (char c : digits) {
      ok = ok && c >= '0' && c <= '9';
      if (ok) v = v * 10 + (c - '0');
    }
    if (negative) v = -v;
    // "-0" is refused too, so each number has a single spelling. `out` is written only on success.
    if (ok && v >= lo && v <= hi && !(negative && v == 0)) {
      out = v;
      return true;
    }
    return Fail(std::string(what) + " \"" + std::string(s) + "\" is not a number " +
                std::to_string(lo) + ".." + std::to_string(hi));
  }
  bool Unit(size_t i, int& out) { return Number(i, 1, kMaxUnits, "unit", out); }
  bool Hex(size_t i, int& column, int& row) {
    const std::string_view s = f_[i];
    // Leading zeros belong here, unlike in Number. Only the form is checked, not whether the map
    // has such a hex.
    bool ok = s.size() == 4;
    int v = 0;
    for (char c : s) {
      ok = ok && c >= '0' && c <= '9';
      if (ok) v = v * 10 + (c - '0');
    }
    if (!ok) return Fail("hex \"" + std::string(s) + "\" is not four digits");
    column = HexCodeColumn(v);
    row = HexCodeRow(v);
    return true;
  }
  // One of the words, as 1..n; "-" leaves `out` empty.
  template <size_t N>
  bool Word(size_t i, const std::array<const char*, N>& words, std::optional<int>& out) {
    if (f_[i] == "-") return true;
    for (size_t k = 0; k < N; ++k)
      if (f_[i] == words[k]) {
        out = int(k + 1);
        return true;
      }
    // The message lists the choices and ends with the dash: "x" is not one of probe, attack,
    // assault, -
    std::string text = "\"";
    text.append(f_[i]).append("\" is not one of ");
    for (const char* w : words) text.append(w).append(", ");
    return Fail(text.append("-"));
  }
  bool YesNo(size_t i, const char* yes, const char* no, std::optional<bool>& out) {
    std::optional<int> k;
    // Word gives 1 for yes and 2 for no. With "-" it succeeds and leaves k empty, so `out` is not
    // written.
    if (!Word(i, std::array<const char*, 2>{yes, no}, k)) return false;
    if (k) out = *k == 1;
    return true;
  }
  bool Dash(size_t i) const { return f_[i] == "-"; }
  // A later message replaces an earlier one, which lets Parse put its own wording over a general
  // one. The false it returns ends a chain of && checks.
  bool Fail(const std::string& text) {
    error_ = text;
    return false;
  }

 private:
  std::vector<std::string_view> f_;
  std::string& error_;
};

// Two blanks in a row, or one at either end, give an empty field, which ParseAction refuses. For
// the last field the length reaches past the end, and substr cuts it to what is left.
std::vector<std::string_view> Split(std::string_view line) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (;;) {
    const size_t blank = line.find(' ', start);
    fields.push_back(line.substr(start, blank - start));
    if (blank == std::string_view::npos) return fields;
    start = blank + 1;
  }
}

// Gives nothing in two cases: bad fields, with the error set, and an unknown keyword, with the
// error still empty. ParseAction tells them apart by that.
std::optional<Action> Parse(const std::string_view keyword, Fields& f) {
  int unit = 0, column = 0, row = 0;
  const auto unitAndHex = [&]() { return f.Count(3) && f.Unit(1, unit) && f.Hex(2, column, row); };
  if (keyword == "select") {
    SelectUnit a;
    if (!f.Count(4) || !f.Hex(1, a.column, a.row)) return std::nullopt;
    std::optional<int> mode;
    if (!f.Word(3, std::array<const char*, 2>{"chooser", "plain"}, mode)) return std::nullopt;
    // Word accepts "-", but this field needs an answer. The comma drops Fail's false and returns
    // nothing instead.
    if (!mode) return f.Fail("select needs chooser or plain"), std::nullopt;
    a.showChooser = *mode == 1;
    if (f.Dash(2)) return a;
    // The range lets 0 through, so it is refused separately; -1 and the unit numbers remain.
    if (!f.Number(2, -1, kMaxUnits, "unit", unit) || unit == 0)
      return f.Fail("select: the unit must be 1..100, -1 or -"), std::nullopt;
    a.unit = unit;
    return a;
  }
  if (keyword == "drop") {
    // For "drop keep" this first count fails and leaves a message, although the next try succeeds;
    // ParseAction clears it.
    if (f.Count(1)) return DropSelection{};
    std::optional<int> keep;
    // The last test refuses "drop -", which Word alone would accept.
    if (f.Count(2) && f.Word(1, std::array<const char*, 1>{"keep"}, keep) && keep)
      return DropSelection{true};
    return f.Fail("drop takes nothing or keep"), std::nullopt;
  }
  // When the fields of these three are bad, control runs on past the other keywords to the last
  // return, with the error already set.
  if (keyword == "move" && unitAndHex()) return MoveUnit{unit, column, row};
  if (keyword == "evacuate" && unitAndHex()) return EvacuateUnit{unit, column, row};
  if (keyword == "attack" && unitAndHex()) return DeclareAttack{unit, column, row};
  if (keyword == "undo") {
    UndoMove a;
    if (f.Count(3) && f.Unit(1, a.unit) && f.YesNo(2, "yes", "no", a.confirmed)) return a;
    return std::nullopt;
  }
  if (keyword == "posture") {
    SetPosture a;
    if (!f.Count(3) || !f.Unit(1, a.unit)) return std::nullopt;
    // "-" leaves the posture empty, which is not the same as the number -1 accepted below.
    if (f.Dash(2)) return a;
    int posture = 0;
    if (!f.Number(2, -1, 3, "posture", posture)) return std::nullopt;
    a.posture = posture;
    return a;
  }
  if (keyword == "resolve") {
    ResolveCombat a;
    if (f.Count(4) && f.Hex(1, a.column, a.row) && f.Word(2, kCombatChoices, a.choice) &&
        f.YesNo(3, "fire", "save", a.navalFire))
      return a;
    return std::nullopt;
  }
  if (keyword == "pick") {
    PickArrival a;
    if (f.Count(2) && f.Number(1, 1, 10, "slot", a.slot)) return a;
    return std::nullopt;
  }
  if (keyword == "unpick") {
    if (f.Count(1)) return DropArrival{};
    return std::nullopt;
  }
  if (keyword == "land") {
    LandArrival a;
    if (f.Count(2) && f.Hex(1, a.column, a.row)) return a;
    return std::nullopt;
  }
  if (keyword == "end") {
    EndPhase a;
    if (f.Count(4) && f.YesNo(1, "proceed", "cancel", a.proceedWithoutMoves) &&
        f.YesNo(2, "hotseat", "nohotseat", a.hotseat) && f.Word(3, kVictoryChoices, a.victoryChoice))
      return a;
    return std::nullopt;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Action> ParseAction(std::string_view line, std::string& error) {
  error.clear();
  if (line.size() > kMaxActionText) {
    error = "longer than " + std::to_string(kMaxActionText) + " characters";
    return std::nullopt;
  }
  if (line.empty()) {
    error = "an empty line";
    return std::nullopt;
  }
  // Tabs and line breaks are refused here as well, which leaves the blank as the only separator.
  for (char c : line)
    if (c < ' ' || c > '~') {
      error = "a character that is not printable";
      return std::nullopt;
    }
  std::vector<std::string_view> fields = Split(line);
  for (std::string_view field : fields)
    if (field.empty()) {
      error = "fields must stand one blank apart, with none at the ends";
      return std::nullopt;
    }
  // Taken before the fields are moved into the reader, since both Parse and the message below need
  // it.
  const std::string keyword(fields[0]);
  Fields f(std::move(fields), error);
  std::optional<Action> action = Parse(keyword, f);
  // A message can be left from a try that failed on the way to success. No action and no message
  // means that no keyword matched.
  if (action) error.clear();
  else if (error.empty()) error = "unknown action \"" + keyword + '"';
  return action;
}

}  // namespace ostrel
