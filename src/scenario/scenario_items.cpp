/*
 * Turns scenario text into a sequence of items and items into whole numbers. Text enters through
 * Open or SetText, and Next then moves one shared position forward, counting what it hands out so
 * that callers can say where a file ended. Blanks and line ends before an item are skipped, so an
 * empty line gives no item, while "a,,b" gives an empty one in the middle. Converting an item with
 * ItemNumber is a separate step that never fails but falls back to 0.
 */
#include "scenario/scenario_items.h"

#include <cmath>
#include <fstream>
#include <cstdlib>

#include "base/text_util.h"

namespace ostrel {

namespace {

// Far more than any scenario text; larger files are refused unread.
constexpr std::streamoff kMaxTextBytes = 4L * 1024 * 1024;

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

// Opens at the end so that the size is known before memory is taken. A failed call leaves the
// reader's earlier text and position in place.
bool ItemReader::Open(const std::string& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  if (!in) return false;
  const std::streamoff size = in.tellg();
  if (size < 0 || size > kMaxTextBytes) return false;
  in.seekg(0);
  std::string text(static_cast<size_t>(size), '\0');
  if (size > 0 && !in.read(text.data(), size)) return false;
  SetText(std::move(text));
  return true;
}

void ItemReader::SetText(std::string text) {
  text_ = std::move(text);
  pos_ = 0;
  count_ = 0;
}

void ItemReader::SkipSpace() {
  while (pos_ < text_.size() &&
         (text_[pos_] == ' ' || text_[pos_] == '\t' || IsLineEnd(text_[pos_])))
    ++pos_;
}

bool ItemReader::AtEnd() {
  SkipSpace();
  return pos_ >= text_.size();
}

bool ItemReader::Next(std::string* item) {
  if (AtEnd()) return false;
  item->clear();
  if (text_[pos_] == '"') {
    const size_t close = text_.find('"', pos_ + 1);
    // Without a closing quote the item runs to the end of the text. A quoted item may hold commas
    // and line ends: "x,y" in quotes is one item.
    const size_t end = close == std::string::npos ? text_.size() : close;
    *item = text_.substr(pos_ + 1, end - pos_ - 1);
    pos_ = close == std::string::npos ? text_.size() : close + 1;
    // Anything between the closing quote and the separator is dropped.
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
  } else {
    const size_t start = pos_;
    while (pos_ < text_.size() && text_[pos_] != ',' && !IsLineEnd(text_[pos_])) ++pos_;
    *item = text_.substr(start, pos_ - start);
  }
  // Takes at most one comma, so a second one marks an empty item. A line end is left for the next
  // SkipSpace, which is why a comma at the end of a line adds no empty item.
  if (pos_ < text_.size() && text_[pos_] == ',') ++pos_;
  ++count_;
  return true;
}

bool ItemReader::Skip(int count) {
  std::string ignored;
  for (int i = 0; i < count; ++i)
    if (!Next(&ignored)) return false;
  return true;
}

// Collects only sign, digits and one fraction, so "-7 km" gives -7 and "1e3" gives 1.
long ItemNumber(const std::string& text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) number += text[i++];
  bool digits = false;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
    number += text[i++];
    digits = true;
  }
  if (i < text.size() && text[i] == '.') {
    number += text[i++];
    while (i < text.size() && text[i] >= '0' && text[i] <= '9') {
      number += text[i++];
      digits = true;
    }
  }
  // A lone sign or point is not a number.
  if (!digits) return 0;
  // Long digit strings are kept in range rather than overflowing.
  const double v = std::strtod(number.c_str(), nullptr);
  // A string too long even for a double gives 0, while 5000000000 is held at 2000000000.
  if (!std::isfinite(v)) return 0;
  if (v > 2e9) return 2000000000L;
  if (v < -2e9) return -2000000000L;
  return Nearest(v);
}

}  // namespace ostrel
