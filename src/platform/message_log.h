// The --log record: one line per message box, dialog and beep, appended.
#pragma once

#include <fstream>
#include <string>

namespace ostrel {

class MessageLog {
 public:
  // Returns false when the file cannot be opened for appending.
  bool Open(const std::string& path) {
    out_.open(path, std::ios::app | std::ios::binary);
    return out_.is_open();
  }
  bool IsOpen() const { return out_.is_open(); }
  void Line(const std::string& text) {
    if (!out_.is_open()) return;
    out_ << text << '\n';
    out_.flush();
  }

 private:
  std::ofstream out_;
};

}  // namespace ostrel
