// The game log as a scrolling panel over the map.
#include "ui/log_viewer.h"

#include <algorithm>

#include "base/key_codes.h"
#include "base/mouse_buttons.h"
#include "base/text_util.h"
#include "ui/dialogs.h"
#include "ui/screen_save.h"

namespace ostrel {

namespace {

constexpr int kRows = 25;
constexpr int kWidth = kLogViewerColumns;
constexpr int kWheelLines = 3;    // lines a notch of the wheel moves
constexpr int kLeft = 50, kTop = 50, kBottom = 492;
constexpr int kTextX = 55, kTextY = 71, kRowHeight = 16;
const char* const kFooter = "PgUp, PgDn, Home, End, arrows or the wheel; Esc or right click closes";
const char* const kEmpty = "Nothing has happened yet.";

int LastTop(int lineCount) { return std::max(0, lineCount - kRows); }

void DrawCentred(Kit& kit, int y, const std::string& s) {
  // Half of an 8-pixel character for each unused column: a 10-character title starts 4 * 70 = 280
  // pixels in.
  kit.DrawText(kTextX + 4 * (kWidth - static_cast<int>(s.size())), y, s, 3, 4);
}

void DrawRows(Kit& kit, const std::vector<std::string>& lines, int top) {
  for (int i = 0; i < kRows; ++i) {
    // Callers pass a top already held to 0 or more, so the cast cannot wrap. Rows past the end are
    // still drawn, with an empty string.
    const size_t e = static_cast<size_t>(top + i);
    std::string shown = e < lines.size() ? lines[e] : "";
    if (lines.empty() && i == 0) shown = kEmpty;
    kit.DrawText(kTextX, kTextY + kRowHeight * i, FitWidth(shown, kWidth), 0, 4);
  }
}

}  // namespace

int LogViewTop(int lineCount, int top, int key, int wheel) {
  switch (key) {
    case kKeyHome: top = 0; break;
    case kKeyEnd: top = LastTop(lineCount); break;
    case kKeyPgDn: top += kRows; break;
    case kKeyPgUp: top -= kRows; break;
    case kKeyDown: top += 1; break;
    case kKeyUp: top -= 1; break;
    default: break;
  }
  top -= kWheelLines * wheel;
  // Steps may overshoot until here: PgUp from top 10 gives -15 and becomes 0. LastTop is at least
  // 0, as std::clamp needs its upper bound not below the lower.
  return std::clamp(top, 0, LastTop(lineCount));
}

void LogViewer(Kit& kit, const std::string& title, const std::vector<std::string>& lines) {
  ScreenSave screen(kit);
  kit.HideMouse();
  const int right = kTextX + 8 * kWidth + 5;
  kit.FillBox(kLeft, kTop, right, kBottom, 4);
  kit.DrawBox(kLeft - 1, kTop - 1, right + 1, kBottom + 1, 3);
  kit.DrawBox(kLeft, kTop, right, kBottom, 3);
  DrawCentred(kit, kTop + 5, title);
  DrawCentred(kit, kBottom - 16, kFooter);

  const int count = static_cast<int>(lines.size());
  int top = LastTop(count), drawn = top;
  DrawRows(kit, lines, top);
  for (int key = 0; key != kKeyEsc;) {
    key = KeyCode(kit);
    if (kit.MouseButtons() & kRightButton) break;  // as Esc: the mouse alone can close it
    const WheelTurn turn = kit.TakeWheel();
    if (key == kNoKey && !turn.Any()) continue;
    // kNoKey becomes 0, the value LogViewTop takes for a turn of the wheel alone.
    top = LogViewTop(count, top, key == kNoKey ? 0 : key, turn.y);
    if (top != drawn) {
      DrawRows(kit, lines, top);
      drawn = top;
    }
  }

  // The closing button and any keys still queued are used up here, so the caller does not take
  // them as new input.
  WaitForRelease(kit);
  kit.FlushKeys();
  screen.Restore();
  kit.ShowMouse();
}

}  // namespace ostrel
