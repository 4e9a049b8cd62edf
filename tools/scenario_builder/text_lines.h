// Line-by-line reading of the readable sources: "#" starts a comment,
// blank lines are skipped, words are separated by blanks.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace builder {

struct SourceLine {
  int number = 0;
  std::string text;                // without the comment
  std::vector<std::string> words;
};

// Appends to *lines without emptying it. *error is set only when the file cannot be opened, the
// one case that returns false.
inline bool ReadSourceLines(const std::string& file, std::vector<SourceLine>* lines,
                            std::string* error) {
  std::ifstream in(file);
  if (!in) {
    *error = file + ": cannot be read";
    return false;
  }
  std::string text;
  int number = 0;
  while (std::getline(in, text)) {
    // Skipped lines are counted too, so the numbers match those in the file.
    ++number;
    // Files with CR LF line ends leave a carriage return here.
    if (!text.empty() && text.back() == '\r') text.pop_back();
    const auto hash = text.find('#');
    if (hash != std::string::npos) text.erase(hash);
    std::istringstream words(text);
    SourceLine line{number, text, {}};
    for (std::string w; words >> w;) line.words.push_back(w);
    if (!line.words.empty()) lines->push_back(line);
  }
  return true;
}

inline std::string At(const std::string& file, const SourceLine& line) {
  return file + ":" + std::to_string(line.number) + ": ";
}

// Accepts s only if the number takes up all of it: "12x" returns false, though *value is then
// already 12. Without digits or out of range, stoi throws and *value is left alone.
inline bool ParseInt(const std::string& s, int* value) {
  if (s.empty()) return false;
  size_t used = 0;
  try {
    *value = std::stoi(s, &used);
  } catch (...) {
    return false;
  }
  return used == s.size();
}

}  // namespace builder
