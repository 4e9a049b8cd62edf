#include "platform/web/web_input.h"

#include <algorithm>
#include <cmath>
#include <cctype>

#include "base/key_codes.h"
#include "platform/typed_keys.h"

namespace ostrel {

namespace {

struct NamedKey {
  const char* key;
  int scan;
};

// Keys that type nothing, by their name (the keypad's with Num Lock off too).
constexpr NamedKey kExtended[] = {
    {"ArrowUp", kScanUp},     {"ArrowDown", kScanDown}, {"ArrowLeft", kScanLeft},
    {"ArrowRight", kScanRight}, {"Home", kScanHome},    {"End", kScanEnd},
    {"PageUp", kScanPgUp},    {"PageDown", kScanPgDn},  {"Insert", kScanIns},
    {"Delete", kScanDel},     {"F1", kScanF1},          {"F2", kScanF2},
    {"F3", kScanF3},          {"F4", kScanF4},          {"F5", kScanF5},
    {"F6", kScanF6},          {"F7", kScanF7},          {"F8", kScanF8},
    {"F9", kScanF9},          {"F10", kScanF10},        {"F12", kScanF12},
};

// The letter of a Ctrl+letter: the typed one, else the physical key's.
int CtrlLetter(const BrowserKey& k) {
  if (k.key.size() == 1 && std::isalpha(static_cast<unsigned char>(k.key[0])))
    return std::tolower(static_cast<unsigned char>(k.key[0])) - 'a';
  if (k.code.size() == 4 && k.code.compare(0, 3, "Key") == 0 && k.code[3] >= 'A' &&
      k.code[3] <= 'Z')
    return k.code[3] - 'A';
  return -1;
}

}  // namespace

std::optional<KeyPress> BrowserKeyPress(const BrowserKey& k) {
  if (k.key == "Enter") return EnterPress();
  if (k.key == "Backspace") return BackspacePress();
  if (k.key == "Escape") return EscPress();
  if (k.key == "Tab") return TabPress(k.shift);
  for (const auto& e : kExtended)
    if (k.key == e.key) return KeyPress{0, e.scan};
  // Ctrl+letter types no text; Ctrl+Alt may be AltGr, which does.
  if (k.ctrl && !k.alt) {
    const int letter = CtrlLetter(k);
    if (letter < 0) return std::nullopt;
    return CtrlLetterPress(letter);
  }
  if (k.key.size() != 1) return std::nullopt;
  return TypedPress(static_cast<unsigned char>(k.key[0]));
}

bool BrowserKeepsKey(const BrowserKey& k) {
  if (k.ctrl && !k.alt) return true;
  return k.key == "F5" || k.key == "F11" || k.key == "F12";
}

int ModifierBit(const std::string& code) {
  if (code == "ShiftRight") return kShiftRightBit;
  if (code == "ShiftLeft") return kShiftLeftBit;
  if (code == "ControlLeft" || code == "ControlRight") return kCtrlBit;
  if (code == "AltLeft" || code == "AltRight") return kAltBit;
  return 0;
}

int WheelNotches(double delta, int deltaMode, bool towardsPositive, double* rest) {
  // A notch: 100 pixels (what browsers give a mouse wheel's click), 3 lines
  // or a page.
  const double perNotch = deltaMode == 0 ? 100.0 : deltaMode == 1 ? 3.0 : 1.0;
  *rest += delta / perNotch;
  const int notches = int(std::trunc(*rest));
  *rest -= notches;
  return towardsPositive ? notches : -notches;
}

int ToLogical(double css, double size, int logical) {
  if (size <= 0) return 0;
  return std::clamp(int(std::floor(css * logical / size)), 0, logical - 1);
}

}  // namespace ostrel
