// Modal question dialogs, timed message boxes and the small input helpers.
#include "ui/dialogs.h"

#include <cctype>

#include "base/mouse_buttons.h"
#include "base/geometry.h"
#include "base/key_codes.h"
#include "ui/screen_save.h"
#include "base/text_util.h"

namespace ostrel {

namespace {


// Where the dialog and its buttons lie on the screen.
struct DialogLayout {
  int w = 0;   // face width in characters
  int h = 0;   // height in pixels
  int x0 = 0, y0 = 0;
  int buttonWidth = 0, gap = 0, buttonTop = 0;
  int Left(int i) const { return x0 + gap + (i - 1) * (gap + buttonWidth); }
  int Right(int i) const { return Left(i) + buttonWidth; }
};

DialogLayout LayOut(const std::vector<std::string>& lines,
                    const std::vector<std::string>& buttons) {
  DialogLayout d;
  d.w = 20;
  for (const auto& line : lines) d.w = std::max(d.w, static_cast<int>(line.size()) + 2);
  const int n = static_cast<int>(lines.size());
  const int m = static_cast<int>(buttons.size());
  d.h = 16 * n + 32;
  d.x0 = (kScreenW - 8 * d.w) / 2;
  d.y0 = (kScreenH - d.h) / 2;
  d.buttonWidth = 8 * static_cast<int>(buttons[0].size());
  d.gap = static_cast<int>(
      Nearest(static_cast<double>(8 * d.w - m * d.buttonWidth) / (m + 1)));
  d.buttonTop = d.y0 + d.h - 24;
  return d;
}

void DrawButtons(Kit& kit, const DialogLayout& d,
                 const std::vector<std::string>& buttons, int highlighted) {
  for (size_t i = 0; i < buttons.size(); ++i) {
    kit.DrawText(d.Left(static_cast<int>(i) + 1), d.buttonTop, buttons[i], 3, 4);
  }
  const int left = d.Left(highlighted);
  const int len = static_cast<int>(buttons[highlighted - 1].size());
  kit.DrawBox(left, d.buttonTop, left + 8 * len - 1, d.buttonTop + 15, 0);
}

// Esc, Space, Tab and Enter; the result stays 0 for any other key.
void HandleDialogKey(int key, const std::vector<std::string>& buttons,
                     int& highlighted, int& result) {
  const int m = static_cast<int>(buttons.size());
  if (key == kKeyEsc) {
    if (m == 1) {
      result = 1;
      return;
    }
    for (int i = 1; i <= m; ++i) {
      if (Upper(Trim(buttons[i - 1])) == "CANCEL") result = i;
    }
  } else if (key == kKeySpace || key == kKeyTab) {
    highlighted = highlighted % m + 1;
  } else if (key == kKeyEnter) {
    result = highlighted;
  }
}

// The button under a left click, 0 for none (the last match wins).
int ClickedButton(Kit& kit, const DialogLayout& d, int m) {
  const int x = kit.MouseX(), y = kit.MouseY();
  const int top = d.buttonTop, bottom = d.buttonTop + 16;
  if (!PointInRect(x, y, d.x0 + d.gap, top, d.x0 + 8 * d.w - d.gap, bottom)) return 0;
  int result = 0;
  for (int i = 1; i <= m; ++i) {
    if (PointInRect(x, y, d.Left(i), top, d.Right(i), bottom)) result = i;
  }
  return result;
}

std::string JoinLines(const std::vector<std::string>& lines) {
  std::string joined;
  for (size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) joined += '|';
    joined += lines[i];
  }
  return joined;
}

std::vector<std::string> SplitAtBars(const std::string& text) {
  std::vector<std::string> lines(1);
  for (char ch : text) {
    if (ch == '|') {
      lines.emplace_back();
    } else {
      lines.back() += ch;
    }
  }
  return lines;
}

// The lines as the game log shows them: without the blanks that centre
// them, empty ones left out.
std::vector<std::string> LoggedLines(const std::vector<std::string>& lines) {
  std::vector<std::string> kept;
  for (const auto& line : lines)
    if (!Trim(line).empty()) kept.push_back(Trim(line));
  return kept;
}

// The timed wait of a message box: a key (taken), a mouse press, or more
// than `seconds` on the clock; never while Ctrl is held.
void WaitForMessageEnd(Kit& kit, int seconds) {
  const double t0 = kit.Seconds();
  kit.FlushKeys();
  for (;;) {
    kit.UpdateMouse();
    if (ShiftState(kit) & kCtrlBit) continue;
    if (kit.TakeKey()) return;
    if (kit.MouseButtons() != kNoButton) return;
    if (kit.Seconds() - t0 > seconds) return;
  }
}

}  // namespace

int ButtonDialog(Kit& kit, const std::vector<std::string>& lines,
                 const std::vector<std::string>& givenButtons) {
  // A question without buttons could never be answered.
  const std::vector<std::string> buttons =
      givenButtons.empty() ? std::vector<std::string>{" OK "} : givenButtons;
  const int m = static_cast<int>(buttons.size());

  ScreenSave screen(kit);
  kit.HideMouse();
  const DialogLayout d = LayOut(lines, buttons);
  kit.FillBox(d.x0, d.y0, d.x0 + 8 * d.w, d.y0 + d.h, 0);
  kit.FillBox(d.x0 + 2, d.y0 + 2, d.x0 + 8 * d.w - 2, d.y0 + d.h - 2, 3);
  for (size_t i = 0; i < lines.size(); ++i) {
    kit.DrawText(d.x0 + 10, d.y0 + 16 * (static_cast<int>(i) + 1) - 6, lines[i], 4, 3);
  }

  int highlighted = 1, result = 0;
  DrawButtons(kit, d, buttons, highlighted);
  kit.ShowMouse();
  while (result == 0) {
    const int key = KeyCode(kit);
    if (key > 0) {
      HandleDialogKey(key, buttons, highlighted, result);
      DrawButtons(kit, d, buttons, highlighted);
    }
    kit.UpdateMouse();
    if (kit.MouseButtons() & kLeftButton) result = ClickedButton(kit, d, m);
  }
  // Logged as soon as the choice is made, so a record ends with the last
  // answer even when the program ends while the button is still held.
  std::vector<std::string> shown = LoggedLines(lines);
  shown.push_back("=> " + Trim(buttons[result - 1]));
  kit.Log().Keep("dialog: " + JoinLines(lines) + " => " + std::to_string(result) + " " +
                     buttons[result - 1],
                 std::move(shown));

  WaitForRelease(kit);
  kit.FlushKeys();
  kit.HideMouse();
  screen.Restore();
  kit.ShowMouse();
  return result;
}

void MessageBox(Kit& kit, const std::string& text, int seconds) {
  const std::vector<std::string> lines = SplitAtBars(text);
  kit.Log().Keep("message: " + text, LoggedLines(lines));
  ScreenSave screen(kit);
  kit.HideMouse();

  const int c = static_cast<int>(lines.size()) - 1;
  int longest = 0;
  for (const auto& line : lines) longest = std::max(longest, static_cast<int>(line.size()));
  const int w = 8 * longest + 20;
  const int b = 200 + 16 * c + 50;
  kit.FillBox(300, 200, 300 + w, b, 3);
  kit.DrawBox(299, 199, 301 + w, b + 1, 0);
  kit.DrawBox(298, 198, 302 + w, b + 2, 0);
  for (size_t i = 0; i < lines.size(); ++i) {
    kit.DrawText(310, 200 + 16 * (static_cast<int>(i) + 1) - 6, lines[i], 4, -1);
  }

  if (seconds == 0) {
    // Shown only for as long as a mouse button is held.
    do {
      kit.UpdateMouse();
    } while (kit.MouseButtons() != kNoButton);
  } else {
    const int x = static_cast<int>(Nearest(300 + (w - 60) / 2.0));
    kit.DrawText(x, b - 20, " ANYKEY ", 3, 4);
    WaitForMessageEnd(kit, seconds);
  }

  kit.HideMouse();
  screen.Restore();
  kit.ShowMouse();
}

void WaitForInput(Kit& kit) {
  for (;;) {
    kit.UpdateMouse();
    if (kit.MouseButtons() != kNoButton) break;
    if (kit.TakeKey()) break;
  }
  WaitForRelease(kit);
  kit.FlushKeys();
}

void WaitForRelease(Kit& kit) {
  do {
    kit.UpdateMouse();
  } while (kit.MouseButtons() != kNoButton);
}

int KeyCode(Kit& kit) {
  const auto key = kit.TakeKey();
  if (!key) return kNoKey;
  if (key->ascii != 0) {
    return key->ascii < 128 ? std::toupper(key->ascii) : key->ascii;
  }
  return kExtendedKeyBase + key->scan;
}

int ShiftState(Kit& kit) { return kit.ShiftState(); }

}  // namespace ostrel
