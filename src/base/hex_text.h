// Bytes as lowercase hex digits, two a byte, and back: the form in which
// the turn files, the game records and the digests write binary data.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ostrel {

inline constexpr char kHexDigits[] = "0123456789abcdef";

// True when `s` is not empty and holds lowercase hex digits alone.
inline bool IsLowerHex(std::string_view s) {
  return !s.empty() && s.find_first_not_of(kHexDigits) == std::string_view::npos;
}

template <typename Bytes>
std::string HexText(const Bytes& bytes) {
  std::string out;
  out.reserve(2 * bytes.size());
  for (const uint8_t b : bytes) {
    out += kHexDigits[b >> 4];
    out += kHexDigits[b & 15];
  }
  return out;
}

// The bytes written by HexText; false, *out untouched, for any other text
// (odd, empty, or not lowercase hex).
inline bool ParseHexText(std::string_view s, std::vector<uint8_t>* out) {
  if (s.size() % 2 != 0 || !IsLowerHex(s)) return false;
  const auto value = [](char c) { return c <= '9' ? c - '0' : c - 'a' + 10; };
  out->clear();
  for (size_t i = 0; i < s.size(); i += 2) out->push_back(uint8_t(value(s[i]) * 16 + value(s[i + 1])));
  return true;
}

}  // namespace ostrel
