// The record of a network game: the dice seed, the host's side and every
// action applied so far, one line each in the actions' text form. Each
// program keeps it on disk, a line added as each action is applied, so a
// game goes on after a lost connection or a closed program; a reconnection
// compares the two records and the one that is behind catches up.
//
//   ostrel network game 1
//   seed 1943
//   host axis
//   select 1210 - plain
//   ...
// Reading is strict (every line in its place, every action at most
// kMaxActionText characters, at most kMaxRecordActions of them); a last
// line cut short by a program that stopped while writing it is left out.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

constexpr size_t kMaxRecordActions = 1000000;

struct NetRecord {
  uint32_t seed = 0;
  int hostSide = 1;  // a SideToMove value: kAxis 1, kAllied 0
  std::vector<std::string> actions;

  // SHA-256 (hex) of the first `count` actions, each with its '\n'.
  std::string Hash(size_t count) const;
  std::string Hash() const { return Hash(actions.size()); }
};

std::string EncodeNetRecord(const NetRecord& record);
// Nothing, with the fault in `error`, when `text` is not a record.
std::optional<NetRecord> DecodeNetRecord(std::string_view text, std::string& error);
// An action line as a record (and a message) may carry it.
bool GoodActionLine(std::string_view line);

// The record kept in a file: read whole at the start, a line appended per
// action, rewritten when a new game begins in it.
class NetRecordFile {
 public:
  explicit NetRecordFile(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }
  // The record in the file: nothing when there is none; nothing with
  // `error` set when it is damaged.
  std::optional<NetRecord> Read(std::string& error) const;
  // Writes `record` whole (through a temporary file).
  bool Write(const NetRecord& record, std::string& error) const;
  // Adds one action at the end.
  bool Append(const std::string& action, std::string& error) const;

 private:
  std::string path_;
};

}  // namespace ostrel
