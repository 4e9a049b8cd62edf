// The one-line entry field, the raw key reader and text reading upwards.
#include "ui/text_entry.h"

#include "base/key_codes.h"
#include "base/text_util.h"

namespace ostrel {

namespace {

// Applies one key to the text; true when it ends the entry (Enter becomes Down).
bool HandleEditKey(std::string& text, const std::string& allowed, size_t width, int& key) {
  if (key == kKeyEsc) {
    text.clear();
  } else if (key == kKeyBackspace) {
    if (!text.empty()) text.pop_back();
  } else if (key == kKeyEnter) {
    key = kKeyDown;
    return true;
  } else if (key == kKeyUp || key == kKeyDown) {
    return true;
  } else if (key >= 0 && key <= 255 && text.size() < width) {
    const char c = static_cast<char>(key);
    if (c == '-') text.clear();
    if (allowed.find(c) != std::string::npos) text += c;
  }
  return false;
}

}  // namespace

void EditField(Kit& kit, std::string& text, const std::string& allowed, int& key,
               int x, int y) {
  const size_t width = text.size();
  // Drawing the same field and status again changes no pixel; only a change
  // is drawn, so the wait for a key does not redraw the screen every poll.
  std::string drawnText, drawnStatus;
  for (bool first = true;; first = false) {
    if (!first) key = RawKeyCode(kit);
    const bool ended = HandleEditKey(text, allowed, width, key);
    const std::string field = FitWidth(text, static_cast<int>(width));
    const std::string status = "EDIT KEY =" + NumText(key) + "   ";
    if (first || field != drawnText) kit.DrawText(x, y, field, 3, 4);
    if (first || status != drawnStatus) kit.DrawText(0, 560, status, 3, 4);
    drawnText = field;
    drawnStatus = status;
    if (ended) return;
  }
}

int RawKeyCode(Kit& kit) {
  const auto key = kit.TakeKey();
  if (!key) return kNoKey;
  if (key->ascii != 0) return key->ascii;
  return kExtendedKeyBase + key->scan;
}

void VerticalText(Kit& kit, int glyphStore, int x, int y, const std::string& text) {
  if (text.empty()) return;
  kit.SetColourKey(4);
  for (size_t i = 0; i < text.size(); ++i) {
    const int code = static_cast<unsigned char>(text[i]);
    // The store holds the characters from the blank to "z".
    if (code < 32 || code > 122) continue;
    kit.PutSprite(x, y - 8 * static_cast<int>(i), glyphStore, code - 31);
  }
  kit.SetColourKey(-1);
}

}  // namespace ostrel
