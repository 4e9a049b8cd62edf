// Key codes as the key readers return them: the character of a key that
// types one, 1000 + the keyboard scan code of a key that does not, -1 for
// no key. The menu table stores them too.
#pragma once

namespace ostrel {

// Keyboard scan codes of the keys that type no character.
constexpr int kScanTab = 15;  // Shift+Tab arrives as this scan code alone
constexpr int kScanF1 = 59, kScanF2 = 60, kScanF3 = 61, kScanF4 = 62, kScanF5 = 63,
              kScanF6 = 64, kScanF7 = 65, kScanF8 = 66, kScanF9 = 67, kScanF10 = 68,
              kScanF11 = 133, kScanF12 = 134;
constexpr int kScanHome = 71, kScanUp = 72, kScanPgUp = 73, kScanLeft = 75,
              kScanRight = 77, kScanEnd = 79, kScanDown = 80, kScanPgDn = 81,
              kScanIns = 82, kScanDel = 83;

constexpr int kNoKey = -1;
constexpr int kExtendedKeyBase = 1000;

// Keys that type a character: the character's code.
constexpr int kKeyBackspace = 8, kKeyTab = 9, kKeyEnter = 13, kKeyEsc = 27,
              kKeySpace = 32, kKeyMinus = '-';

// Keys that type none.
constexpr int kKeyShiftTab = kExtendedKeyBase + kScanTab;
constexpr int kKeyF1 = kExtendedKeyBase + kScanF1, kKeyF2 = kExtendedKeyBase + kScanF2,
              kKeyF6 = kExtendedKeyBase + kScanF6, kKeyF7 = kExtendedKeyBase + kScanF7,
              kKeyF8 = kExtendedKeyBase + kScanF8;
constexpr int kKeyHome = kExtendedKeyBase + kScanHome, kKeyUp = kExtendedKeyBase + kScanUp,
              kKeyPgUp = kExtendedKeyBase + kScanPgUp, kKeyLeft = kExtendedKeyBase + kScanLeft,
              kKeyRight = kExtendedKeyBase + kScanRight, kKeyEnd = kExtendedKeyBase + kScanEnd,
              kKeyDown = kExtendedKeyBase + kScanDown, kKeyPgDn = kExtendedKeyBase + kScanPgDn;

// Bits of the shift state.
constexpr int kShiftRightBit = 1, kShiftLeftBit = 2, kCtrlBit = 4, kAltBit = 8;
constexpr int kShiftBits = kShiftRightBit | kShiftLeftBit;

}  // namespace ostrel
