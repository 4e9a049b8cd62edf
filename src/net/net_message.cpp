/*
 * Turns messages into lines of text and back, checking both directions against one table of kinds
 * and their fields. EncodeNetMessage and ParseNetMessage look up the kind's rule and pass each
 * field through FieldFault, so a message that cannot be parsed is not encoded either. Encoding
 * answers a fault with an empty string, while parsing describes it in `error`.
 */
#include "net/net_message.h"

#include <cstdio>

#include "net/net_limits.h"

namespace ostrel {
namespace {

enum class FieldType { kNumber, kHex8, kHex64, kToken, kSide, kText };

struct FieldRule {
  FieldType type;
  uint64_t max = 0;  // kNumber: the largest value; kText and kToken: the longest
};

// The fields stand in the order they have on the line, each after a single blank.
struct KindRule {
  NetKind kind;
  const char* name;
  std::vector<FieldRule> fields;
};

const std::vector<KindRule>& Kinds() {
  using F = FieldType;
  // A kText field has to be the last of its kind, because parsing gives it the whole rest of the
  // line. The table is built once, on first use, and only read afterwards, so several threads may
  // use it.
  static const std::vector<KindRule> kinds = {
      {NetKind::kHello, "hello", {{F::kNumber, 9999}}},
      {NetKind::kRules, "rules", {{F::kToken, 32}}},
      {NetKind::kFiles, "files", {{F::kNumber, kMaxCheckedFiles}}},
      {NetKind::kFile, "file", {{F::kToken, 64}, {F::kHex8}}},
      {NetKind::kGame, "game", {{F::kSide}, {F::kNumber, 0xFFFFFFFFu}}},
      {NetKind::kHave, "have", {{F::kNumber, 9999999}, {F::kHex64}}},
      {NetKind::kPast, "past", {{F::kText, 64}}},
      {NetKind::kReady, "ready", {}},
      {NetKind::kAction, "action", {{F::kText, 64}}},
      {NetKind::kCheck, "check", {{F::kNumber, 9999999}, {F::kHex64}}},
      {NetKind::kChat, "chat", {{F::kText, kMaxChatText}}},
      {NetKind::kSave, "save", {}},
      {NetKind::kQuit, "quit", {}},
      {NetKind::kPing, "ping", {}},
      {NetKind::kBye, "bye", {{F::kText, 200}}},
  };
  return kinds;
}

// Null for a kind that has no row in the table; callers must check.
const KindRule* RuleOf(NetKind kind) {
  for (const KindRule& k : Kinds())
    if (k.kind == kind) return &k;
  return nullptr;
}

// Uppercase is refused, so a value has just one spelling.
bool IsHexDigit(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }
bool IsTokenChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' ||
         c == '-' || c == '_';
}

// Empty when `field` is a good value of `rule`, else what is wrong with it.
std::string FieldFault(const FieldRule& rule, std::string_view field) {
  // Comes first because the checks below read the first and last characters.
  if (field.empty()) return "an empty field";
  switch (rule.type) {
    case FieldType::kNumber: {
      // "0" passes but "07" does not, which leaves one spelling for each number.
      if (field.size() > 1 && field[0] == '0') return "a number with a leading zero";
      uint64_t value = 0;
      for (char c : field) {
        if (c < '0' || c > '9') return "not a number: " + std::string(field);
        value = value * 10 + uint64_t(c - '0');
        // Testing after each digit stops long input before the value can overflow: with a maximum
        // of 32, "330" is refused at its second digit, when the value is 33.
        if (value > rule.max) return "a number above " + std::to_string(rule.max);
      }
      return "";
    }
    case FieldType::kHex8:
    case FieldType::kHex64: {
      const size_t digits = rule.type == FieldType::kHex8 ? 8 : 64;
      if (field.size() != digits) return "a check that is not " + std::to_string(digits) + " hex digits";
      for (char c : field)
        if (!IsHexDigit(c)) return "a check that is not lowercase hex";
      return "";
    }
    case FieldType::kToken:
      if (field.size() > rule.max) return "a name longer than " + std::to_string(rule.max);
      for (char c : field)
        if (!IsTokenChar(c)) return "a name with a character other than letters, digits, . - _";
      return "";
    case FieldType::kSide:
      return field == "axis" || field == "allied" ? "" : "a side other than axis or allied";
    case FieldType::kText:
      if (field.size() > rule.max) return "a text longer than " + std::to_string(rule.max);
      // Blanks inside a text are allowed; only those at its ends are refused.
      if (field.front() == ' ' || field.back() == ' ') return "a text with a blank at an end";
      return "";
  }
  return "a field of no known type";
}

// Also refuses '\n', which would split one message into two. Bytes above 0x7F fail whether char is
// signed (negative, below 0x20) or unsigned (above 0x7E).
bool Printable(std::string_view line) {
  for (char c : line)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

}  // namespace

// Does no checking of its own: the field must already have passed as a kNumber, or the result is
// meaningless. A missing field makes `at` throw.
uint64_t NetMessage::Number(size_t i) const {
  uint64_t value = 0;
  for (char c : fields.at(i)) value = value * 10 + uint64_t(c - '0');
  return value;
}

// Nothing is checked here; a wrong count or a bad value shows only when the message is encoded.
NetMessage MakeNetMessage(NetKind kind, std::vector<std::string> fields) {
  return NetMessage{kind, std::move(fields)};
}

const char* NetKindName(NetKind kind) {
  const KindRule* rule = RuleOf(kind);
  return rule ? rule->name : "?";
}

std::string EncodeNetMessage(const NetMessage& message) {
  const KindRule* rule = RuleOf(message.kind);
  // The count must match exactly, which also keeps the index into the rules within range.
  if (!rule || message.fields.size() != rule->fields.size()) return "";
  std::string line = rule->name;
  for (size_t i = 0; i < message.fields.size(); ++i) {
    if (!FieldFault(rule->fields[i], message.fields[i]).empty()) return "";
    line += ' ';
    line += message.fields[i];
  }
  // The added 1 is the '\n', so the line itself may have at most 255 characters.
  if (!Printable(line) || line.size() + 1 > kMaxNetMessage) return "";
  return line + '\n';
}

// Expects the line without its '\n'. `error` is written only when the result is empty.
std::optional<NetMessage> ParseNetMessage(std::string_view line, std::string& error) {
  if (line.size() + 1 > kMaxNetMessage) {
    error = "a message longer than " + std::to_string(kMaxNetMessage) + " bytes";
    return std::nullopt;
  }
  if (!Printable(line)) {
    error = "a message with a character that is not printable ASCII";
    return std::nullopt;
  }
  // With no blank in the line, as in "ready", find gives npos and the keyword is the whole line.
  const std::string_view keyword = line.substr(0, line.find(' '));
  const KindRule* rule = nullptr;
  for (const KindRule& k : Kinds())
    if (keyword == k.name) rule = &k;
  if (!rule) {
    // The keyword is cut to 20 characters to keep the fault short.
    error = "an unknown message \"" + std::string(keyword.substr(0, 20)) + "\"";
    return std::nullopt;
  }
  NetMessage message{rule->kind, {}};
  std::string_view rest = line.substr(keyword.size());
  for (const FieldRule& field : rule->fields) {
    if (rest.empty() || rest[0] != ' ') {
      error = std::string("a \"") + rule->name + "\" message with a field missing";
      return std::nullopt;
    }
    rest.remove_prefix(1);
    // For "file a.txt 0123abcd" the first value ends at the next blank, giving "a.txt" and leaving
    // " 0123abcd" for the second. Two blanks in a row give an empty value, which FieldFault
    // refuses.
    const size_t end = field.type == FieldType::kText ? rest.size() : rest.find(' ');
    const std::string_view value = rest.substr(0, end);
    const std::string fault = FieldFault(field, value);
    if (!fault.empty()) {
      error = std::string("a \"") + rule->name + "\" message with " + fault;
      return std::nullopt;
    }
    message.fields.emplace_back(value);
    rest.remove_prefix(value.size());
  }
  // Even a single trailing blank counts: "ready " leaves " " and is refused.
  if (!rest.empty()) {
    error = std::string("a \"") + rule->name + "\" message with more than its fields";
    return std::nullopt;
  }
  return message;
}

std::string Hex8(uint32_t value) {
  // Eight digits and the closing zero byte. Padding makes 255 "000000ff", the fixed length a kHex8
  // field requires.
  char text[9];
  std::snprintf(text, sizeof text, "%08x", value);
  return text;
}


}  // namespace ostrel
