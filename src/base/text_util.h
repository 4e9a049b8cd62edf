// Small text and number helpers used by every message and panel.
#pragma once

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <string>

namespace ostrel {

// Decimal with a leading blank when not negative: 5 -> " 5", -5 -> "-5".
// (Built by insert: g++ 12 warns falsely on " " + std::to_string under -O3.)
inline std::string NumText(long value) {
  std::string s = std::to_string(value);
  if (value >= 0) s.insert(s.begin(), ' ');
  return s;
}

// The last w characters of (w blanks + NumText(n)).
inline std::string RightAlign(int n, int w) {
  const std::string s = std::string(static_cast<size_t>(w), ' ') + NumText(n);
  return s.substr(s.size() - static_cast<size_t>(w));
}

// Nearest integer, an exact half to the even neighbour.
inline long Nearest(double v) { return std::lrint(v); }

inline std::string TrimRight(const std::string& s) {
  const auto end = s.find_last_not_of(' ');
  return end == std::string::npos ? "" : s.substr(0, end + 1);
}
inline std::string TrimLeft(const std::string& s) {
  const auto start = s.find_first_not_of(' ');
  return start == std::string::npos ? "" : s.substr(start);
}
inline std::string Trim(const std::string& s) { return TrimLeft(TrimRight(s)); }
// Every blank out: "3 - 1" as "3-1", " QUIT " as "QUIT".
inline std::string WithoutBlanks(const std::string& s) {
  std::string out;
  for (char c : s)
    if (c != ' ') out += c;
  return out;
}

inline std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// Cut or pad with blanks to exactly `width` characters.
inline std::string FitWidth(const std::string& s, int width) {
  std::string out = s.substr(0, std::min(s.size(), static_cast<size_t>(width)));
  out.resize(static_cast<size_t>(width), ' ');
  return out;
}

// The number at the start of a text: blanks anywhere are skipped, an
// optional sign, then digits up to the first other character; 0 when
// there are none. Values beyond 16 bits are cut to the 16-bit range.
inline long DecimalValue(const std::string& s) {
  long value = 0;
  bool negative = false, signSeen = false, digitSeen = false;
  for (char ch : s) {
    if (ch == ' ') continue;
    if (!signSeen && !digitSeen && (ch == '-' || ch == '+')) {
      signSeen = true;
      negative = ch == '-';
    } else if (ch >= '0' && ch <= '9') {
      digitSeen = true;
      value = std::min(value * 10 + (ch - '0'), 100000L);
    } else {
      break;
    }
  }
  value = negative ? -value : value;
  return std::clamp(value, -32768L, 32767L);
}

}  // namespace ostrel
