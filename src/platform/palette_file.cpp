// Palette text files: 256 lines "R G B", CR LF. A value below 10 is written
// "0" and its digit, 10 or more as a blank and two digits; a reader skips
// the leading blanks and takes characters 1-3, 4-6 and 8-10.
#include <fstream>

#include "platform/kit.h"
#include "platform/whole_file.h"

namespace ostrel {

namespace {

// Appends one value: "0" and the digit below 10, a blank and two digits above.
void AppendField(std::string& text, int v) {
  if (v < 10) {
    text += '0';
  } else {
    text += ' ';
    text += char('0' + v / 10);
  }
  text += char('0' + v % 10);
}

// Characters [from, from + 3) of the line, blanks ignored, as 0..63.
bool Component(const std::string& line, size_t from, int* value) {
  const std::string part = from < line.size() ? line.substr(from, 3) : "";
  int v = 0, digits = 0;
  for (char c : part) {
    if (c == ' ') continue;
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
    ++digits;
  }
  if (digits == 0 || v > 63) return false;
  *value = v;
  return true;
}

bool ParseLine(std::string line, Rgb* rgb) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  const size_t first = line.find_first_not_of(' ');
  if (first == std::string::npos) return false;
  line.erase(0, first);
  int r, g, b;
  if (!Component(line, 0, &r) || !Component(line, 3, &g) || !Component(line, 7, &b))
    return false;
  *rgb = Rgb{uint8_t(r), uint8_t(g), uint8_t(b)};
  return true;
}

}  // namespace

bool Kit::LoadPalette(const std::string& file, std::string* error) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    *error = "palette " + file + ": cannot be opened";
    return false;
  }
  Palette pal{};
  std::string line;
  for (int i = 0; i < 256; ++i) {
    if (!std::getline(in, line)) {
      *error = "palette " + file + ": ends after " + std::to_string(i) +
               " of 256 lines";
      return false;
    }
    if (!ParseLine(line, &pal[i])) {
      *error = "palette " + file + " line " + std::to_string(i + 1) +
               ": not three values 0..63 in the columns 1-3, 4-6, 8-10";
      return false;
    }
  }
  SetPalette(pal);
  return true;
}

bool Kit::SavePalette(const std::string& file, std::string* error) const {
  std::string text;
  for (const Rgb& c : palette_) {
    AppendField(text, c.r);
    text += ' ';
    AppendField(text, c.g);
    text += ' ';
    AppendField(text, c.b);
    text += "\r\n";
  }
  std::string fault;
  if (!WriteWholeFile(file, text, &fault)) {
    *error = "palette " + file + ": " + fault;
    return false;
  }
  return true;
}

}  // namespace ostrel
