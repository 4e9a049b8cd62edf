// Text from a file, made safe to show: only printable ASCII passes, every
// other byte is written as \xNN, and long text is cut to `most` characters
// with "..." after it, so that no file can send escape sequences or
// megabytes to the terminal or the log.
#pragma once

#include <string>
#include <string_view>

#include "base/hex_text.h"

namespace ostrel {

inline std::string Printable(std::string_view text, size_t most = 40) {
  std::string out;
  for (char ch : text) {
    if (out.size() >= most) return out + "...";
    const auto c = static_cast<unsigned char>(ch);
    if (c >= 32 && c < 127) {
      out += ch;
    } else {
      out += "\\x";
      out += kHexDigits[c >> 4];
      out += kHexDigits[c & 15];
    }
  }
  return out;
}

// True when the text holds a control character other than a tab (bytes of
// UTF-8 pass: a path may hold them).
inline bool HasControlBytes(std::string_view text) {
  for (char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    if ((c < 32 && c != '\t') || c == 127) return true;
  }
  return false;
}

}  // namespace ostrel
