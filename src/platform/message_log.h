// The record of what the player was told: one line per message box, dialog
// and beep appended to the --log file, and the messages and dialogs of the
// game kept in memory for the game log viewer, each with the stamp of the
// moment (turn, side and phase, as the program words it).
#pragma once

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
    history_.push_back(LogEntry{stamp_ ? stamp_() : std::string(), std::move(shown)});
    if (history_.size() > kMaxEntries) history_.pop_front();
  }
  // The same with the stamp given: an entry about a moment already past.
  void KeepAt(const std::string& stamp, const std::string& line, std::vector<std::string> shown) {
    Line(line);
    history_.push_back(LogEntry{stamp, std::move(shown)});
    if (history_.size() > kMaxEntries) history_.pop_front();
  }
  // Who words the stamps (the program, which knows the game).
  void SetStamp(std::function<std::string()> stamp) { stamp_ = std::move(stamp); }
  const std::deque<LogEntry>& History() const { return history_; }
  // A new game starts a new log.
  void ClearHistory() { history_.clear(); }

 private:
  std::ofstream out_;
  std::function<std::string()> stamp_;
  std::deque<LogEntry> history_;
};

}  // namespace ostrel
