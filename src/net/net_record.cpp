/*
 * Turns a game record into text and back, hashes its actions, and keeps the text in a file. The
 * form is three opening lines and then one action per line, each ended by '\n'; encoding,
 * appending and hashing share that ending, so a file grown by Append reads back like one written
 * whole. Append adds nothing but the action, so Write must have put the opening lines there first.
 */
#include "net/net_record.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/file_checks.h"
#include "platform/sha256.h"
#include "rules/action_text.h"

namespace ostrel {
namespace {

constexpr const char* kMark = "ostrel network game 1";
// The longest opening lines take 22 + 16 + 12 = 50 bytes with their newlines, so the 100 leaves
// room for them besides a full set of actions.
constexpr size_t kMaxRecordBytes = kMaxRecordActions * (kMaxActionText + 1) + 100;

// Accepts a single spelling per number: "0" passes, "007", "+7" and "" do not. *value is set only
// on success.
bool ReadNumber(std::string_view text, uint32_t* value) {
  if (text.empty() || text.size() > 10 || (text.size() > 1 && text[0] == '0')) return false;
  uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + uint64_t(c - '0');
  }
  // Ten digits cannot overflow the 64-bit sum, but 4294967296 has ten and is one too many for 32
  // bits.
  if (v > 0xFFFFFFFFu) return false;
  *value = uint32_t(v);
  return true;
}

}  // namespace

bool GoodActionLine(std::string_view line) {
  if (line.empty() || line.size() > kMaxActionText || line.front() == ' ' || line.back() == ' ')
    return false;
  // Refusing control characters keeps a newline out, which would split one action into two record
  // lines. Bytes above 0x7E fail whether char is signed or not.
  for (char c : line)
    if (c < 0x20 || c > 0x7E) return false;
  return true;
}

// A count beyond the actions held hashes all of them, so equal hashes do not show that the record
// is as long as count. The seed and the side are not covered.
std::string NetRecord::Hash(size_t count) const {
  std::string text;
  for (size_t i = 0; i < count && i < actions.size(); ++i) text += actions[i] + '\n';
  return DigestHex(Sha256(text));
}

std::string EncodeNetRecord(const NetRecord& record) {
  std::string text = std::string(kMark) + "\nseed " + std::to_string(record.seed) + "\nhost " +
                     (record.hostSide == 1 ? "axis" : "allied") + "\n";
  for (const std::string& a : record.actions) text += a + '\n';
  return text;
}

std::optional<NetRecord> DecodeNetRecord(std::string_view text, std::string& error) {
  if (text.size() > kMaxRecordBytes) {
    error = "it is larger than any game's record";
    return std::nullopt;
  }
  NetRecord record;
  size_t lineNumber = 0;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    // The '\n' is the only proof that a line is whole, so even a complete-looking last action
    // without it is dropped.
    if (end == std::string_view::npos) break;  // cut short while it was written
    const std::string_view line = text.substr(0, end);
    text.remove_prefix(end + 1);
    ++lineNumber;
    const std::string where = "line " + std::to_string(lineNumber) + ": ";
    if (lineNumber == 1) {
      if (line != kMark) return error = "it does not start with \"" + std::string(kMark) + "\"", std::nullopt;
    } else if (lineNumber == 2) {
      if (line.substr(0, 5) != "seed " || !ReadNumber(line.substr(5), &record.seed))
        return error = where + "not \"seed N\"", std::nullopt;
    } else if (lineNumber == 3) {
      if (line != "host axis" && line != "host allied")
        return error = where + "not \"host axis\" or \"host allied\"", std::nullopt;
      record.hostSide = line == "host axis" ? 1 : 0;
    } else {
      if (!GoodActionLine(line)) return error = where + "not an action line", std::nullopt;
      // Tested before adding, so a record of exactly kMaxRecordActions is still accepted.
      if (record.actions.size() >= kMaxRecordActions)
        return error = "more than " + std::to_string(kMaxRecordActions) + " actions", std::nullopt;
      record.actions.emplace_back(line);
    }
  }
  // Empty text ends up here too; three good lines alone are a valid record with no actions.
  if (lineNumber < 3) return error = "it ends before its opening lines do", std::nullopt;
  return record;
}

std::optional<NetRecord> NetRecordFile::Read(std::string& error) const {
  // Cleared first because a missing file and a damaged one both return nothing, and only `error`
  // tells them apart.
  error.clear();
  if (!FileExists(path_)) return std::nullopt;
  std::ifstream in(path_, std::ios::binary);
  std::string text;
  if (in) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (!in && !in.eof()) return error = path_ + ": it cannot be read", std::nullopt;
  std::optional<NetRecord> record = DecodeNetRecord(text, error);
  if (!record) error = path_ + ": " + error;
  return record;
}

bool NetRecordFile::Write(const NetRecord& record, std::string& error) const {
  const std::string temp = path_ + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << EncodeNetRecord(record);
    // Pushes buffered text out now, so that a failed write shows in the stream's state before the
    // test below.
    out.flush();
    if (!out) {
      error = temp + " cannot be written";
      return false;
    }
  }
  // The block above has closed the stream. Until this rename the old record stays at path_, so a
  // failed write leaves it whole.
  if (std::rename(temp.c_str(), path_.c_str()) != 0) {
    error = path_ + " cannot be written";
    return false;
  }
  return true;
}

bool NetRecordFile::Append(const std::string& action, std::string& error) const {
  std::ofstream out(path_, std::ios::binary | std::ios::app);
  out << action << '\n';
  out.flush();
  if (!out) error = path_ + ": the action could not be added";
  return bool(out);
}

}  // namespace ostrel
