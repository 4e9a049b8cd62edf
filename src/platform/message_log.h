// The record of what the player was told: one line per message box, dialog
// and beep appended to the --log file, and the messages and dialogs of the
// game kept in memory for the game log viewer, each with the stamp of the
// moment (turn, side and phase, as the program words it).
#pragma once

#include <algorithm>
#include <cstddef>
#include <deque>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace ostrel {

struct LogEntry {
  std::string stamp;
  std::vector<std::string> lines;  // as the player read them
};

class MessageLog {
 public:
  // The most entries kept; the oldest go first.
  static constexpr size_t kMaxEntries = 5000;

  // Returns false when the file cannot be opened for appending.
  bool Open(const std::string& path) {
    out_.open(path, std::ios::app | std::ios::binary);
    return out_.is_open();
  }
  // A line of the --log file only.
  void Line(const std::string& text) {
    if (!out_.is_open()) return;
    out_ << text << '\n';
    out_.flush();
  }
  // A line of the --log file that is also kept for the viewer as `shown`.
  void Keep(const std::string& line, std::vector<std::string> shown) {
    Line(line);
    Add(history_.end(), LogEntry{stamp_ ? stamp_() : std::string(), std::move(shown)});
  }
  // Where the history stands now, for KeepAt.
  size_t Mark() const { return kept_; }
  // The same for a moment already past, with its stamp: the entry stands in
  // the history where `mark` was taken, before what was kept since (an
  // action before the messages it brought); the file's line comes now.
  void KeepAt(size_t mark, const std::string& stamp, const std::string& line,
              std::vector<std::string> shown) {
    Line(line);
    // Entries dropped or cleared since the mark: the front.
    const size_t first = kept_ - history_.size();
    const size_t at = mark > first ? std::min(mark - first, history_.size()) : 0;
    Add(history_.begin() + std::ptrdiff_t(at), LogEntry{stamp, std::move(shown)});
  }
  // Who words the stamps (the program, which knows the game).
  void SetStamp(std::function<std::string()> stamp) { stamp_ = std::move(stamp); }
  const std::deque<LogEntry>& History() const { return history_; }
  // A new game starts a new log.
  void ClearHistory() { history_.clear(); }

 private:
  void Add(std::deque<LogEntry>::iterator at, LogEntry entry) {
    history_.insert(at, std::move(entry));
    ++kept_;
    if (history_.size() > kMaxEntries) history_.pop_front();
  }

  std::ofstream out_;
  std::function<std::string()> stamp_;
  std::deque<LogEntry> history_;
  size_t kept_ = 0;  // entries ever kept
};

}  // namespace ostrel
