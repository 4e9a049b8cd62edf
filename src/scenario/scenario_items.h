// Comma-separated text as the scenario files use it: items separated by
// commas or line ends, taken one at a time in order, so line breaks carry
// no meaning of their own. An item may be quoted; leading blanks of an
// unquoted item are skipped.
#pragma once

#include <string>

namespace ostrel {

class ItemReader {
 public:
  // Reads the whole file; false when it cannot be opened or is too large.
  bool Open(const std::string& file);
  void SetText(std::string text);

  // The next item; false when no item is left.
  bool Next(std::string* item);
  // Skips `count` items; false when the text ends first.
  bool Skip(int count);
  // True when only blanks and line ends are left.
  bool AtEnd();
  // Items taken so far.
  int Count() const { return count_; }

 private:
  void SkipSpace();

  std::string text_;
  size_t pos_ = 0;
  int count_ = 0;
};

// The leading decimal number of the text (blanks, sign, digits, fraction)
// rounded to the nearest integer, a half to the even neighbour; 0 when the
// text does not start with a number.
long ItemNumber(const std::string& text);

}  // namespace ostrel
