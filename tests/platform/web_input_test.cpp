// The page's keys, wheel and pointer as the kit takes them (the browser
// build's backend hands the events of the page to these).
#include <gtest/gtest.h>

#include "base/key_codes.h"
#include "platform/web/web_input.h"

namespace ostrel {
namespace {

TEST(WebInput, KeysAsTheKeyboardBufferHoldsThem) {
  const struct {
    BrowserKey key;
    bool some;
    int ascii, scan;
  } cases[] = {
      {{"a", "KeyA"}, true, 'a', 0},
      {{"A", "KeyA", true}, true, 'A', 0},
      {{" ", "Space"}, true, ' ', 57},
      {{"-", "Minus"}, true, '-', 0},
      {{"Enter", "Enter"}, true, 13, 28},
      {{"Enter", "NumpadEnter"}, true, 13, 28},
      {{"Escape", "Escape"}, true, 27, 1},
      {{"Backspace", "Backspace"}, true, 8, 14},
      {{"Tab", "Tab"}, true, 9, kScanTab},
      {{"Tab", "Tab", true}, true, 0, kScanTab},
      {{"ArrowUp", "ArrowUp"}, true, 0, kScanUp},
      {{"PageDown", "PageDown"}, true, 0, kScanPgDn},
      // The keypad without Num Lock moves; with it, it types digits.
      {{"Home", "Numpad7"}, true, 0, kScanHome},
      {{"8", "Numpad8"}, true, '8', 0},
      {{"F1", "F1"}, true, 0, kScanF1},
      {{"F7", "F7"}, true, 0, kScanF7},
      {{"F12", "F12"}, true, 0, kScanF12},
      // Ctrl+letter by the typed letter, else by the key's place.
      {{"a", "KeyA", false, true}, true, 1, 30},
      {{"z", "KeyZ", false, true}, true, 26, 44},
      {{"\xd1\x84", "KeyA", false, true}, true, 1, 30},
      // Ctrl+Alt is AltGr: its character.
      {{"@", "KeyQ", false, true, true}, true, '@', 0},
      {{"F11", "F11"}, false, 0, 0},
      {{"Shift", "ShiftLeft", true}, false, 0, 0},
      {{"Dead", "BracketLeft"}, false, 0, 0},
      {{"\xc3\xa9", "Digit2"}, false, 0, 0},
      {{"1", "Digit1", false, true}, false, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key.key + " " + c.key.code);
    const auto press = BrowserKeyPress(c.key);
    ASSERT_EQ(press.has_value(), c.some);
    if (!press) continue;
    EXPECT_EQ(press->ascii, c.ascii);
    EXPECT_EQ(press->scan, c.scan);
  }
}

TEST(WebInput, TheBrowserKeepsReloadFullscreenAndItsCtrlShortcuts) {
  EXPECT_TRUE(BrowserKeepsKey({"F5", "F5"}));
  EXPECT_TRUE(BrowserKeepsKey({"F11", "F11"}));
  EXPECT_TRUE(BrowserKeepsKey({"F12", "F12"}));
  EXPECT_TRUE(BrowserKeepsKey({"r", "KeyR", false, true}));
  // The game's own keys never reach the browser (no focus moves, no scrolls).
  for (const char* key : {"F1", "F6", "F7", "Tab", "Backspace", "ArrowDown", " ", "a"})
    EXPECT_FALSE(BrowserKeepsKey({key, ""})) << key;
  EXPECT_FALSE(BrowserKeepsKey({"@", "KeyQ", false, true, true}));
}

TEST(WebInput, ModifierKeysHoldTheirShiftStateBits) {
  EXPECT_EQ(ModifierBit("ShiftRight"), kShiftRightBit);
  EXPECT_EQ(ModifierBit("ShiftLeft"), kShiftLeftBit);
  EXPECT_EQ(ModifierBit("ControlLeft"), kCtrlBit);
  EXPECT_EQ(ModifierBit("ControlRight"), kCtrlBit);
  EXPECT_EQ(ModifierBit("AltLeft"), kAltBit);
  EXPECT_EQ(ModifierBit("AltRight"), kAltBit);
  EXPECT_EQ(ModifierBit("KeyA"), 0);
}

TEST(WebInput, WheelDeltasBecomeNotchesUpBeingAway) {
  double rest = 0;
  EXPECT_EQ(WheelNotches(100, 0, false, &rest), -1);  // down
  EXPECT_EQ(WheelNotches(-300, 0, false, &rest), 3);  // up
  EXPECT_EQ(WheelNotches(3, 1, false, &rest), -1);    // lines
  EXPECT_EQ(WheelNotches(1, 2, false, &rest), -1);    // a page
  EXPECT_EQ(WheelNotches(100, 0, true, &rest), 1);    // tilted right
  // A touchpad's small steps add up to a notch.
  int sum = 0;
  for (int i = 0; i < 5; ++i) sum += WheelNotches(-40, 0, false, &rest);
  EXPECT_EQ(sum, 2);
}

TEST(WebInput, PointerPositionsScaleToTheScreenAndStayOnIt) {
  const struct {
    double css, size;
    int want;
  } cases[] = {
      {0, 1600, 0},      {1, 1600, 0},       {2, 1600, 1},     {1599.9, 1600, 799},
      {1700, 1600, 799}, {-5, 1600, 0},      {400, 800, 400},  {599, 600, 798},
      {10, 0, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(ToLogical(c.css, c.size, 800), c.want) << c.css;
}

}  // namespace
}  // namespace ostrel
