/*
 * Builds key presses from fixed characters and scan codes, keeping no state, so equal keys give
 * equal presses whichever backend asks.
 */
#include "platform/typed_keys.h"

#include "base/key_codes.h"

namespace ostrel {

namespace {

// BIOS scan codes of the letters a..z.
constexpr int kLetterScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
constexpr int kScanEnter = 28, kScanBackspace = 14, kScanEsc = 1, kScanSpace = 57;

}  // namespace

KeyPress EnterPress() { return KeyPress{kKeyEnter, kScanEnter}; }
KeyPress BackspacePress() { return KeyPress{kKeyBackspace, kScanBackspace}; }
KeyPress EscPress() { return KeyPress{kKeyEsc, kScanEsc}; }
KeyPress TabPress(bool shift) { return shift ? KeyPress{0, kScanTab} : KeyPress{kKeyTab, kScanTab}; }

KeyPress CtrlLetterPress(int letter) {
  // Guards the table index; a letter out of range gives the empty press {0, 0}.
  if (letter < 0 || letter >= 26) return KeyPress{};
  // Letter 2 (c) gives character 3 with scan code 46.
  return KeyPress{letter + 1, kLetterScan[letter]};
}

std::optional<KeyPress> TypedPress(unsigned char c) {
  if (c < 32 || c >= 127) return std::nullopt;
  // 'A' gives {65, 0}, Space gives {32, 57}.
  return KeyPress{c, c == ' ' ? kScanSpace : 0};
}

}  // namespace ostrel
