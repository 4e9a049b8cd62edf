// The help file as a scrolling list of lines with a table of contents.
#include "ui/help_viewer.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "base/key_codes.h"
#include "base/mouse_buttons.h"
#include "ui/dialogs.h"
#include "platform/file_checks.h"
#include "ui/screen_save.h"
#include "base/text_util.h"

namespace ostrel {

namespace {

constexpr int kMaxTopics = 35;
constexpr int kLastEntry = 400;
constexpr size_t kWrapAt = 60;
constexpr int kRows = 25;
constexpr int kWheelLines = 3;  // lines a notch of the wheel moves
// 25 rows of 16 pixels from y 71 end at 471, just above the footer at 476. DrawRows and HelpRowAt
// share these values, so text and clicks move together.
constexpr int kTextX = 55, kTextY = 71, kRowHeight = 16;
const char* const kFooter = "Use the PgUp, PgDn, Home, End, Esc, or Arrow keys";

bool IsTopic(const std::string& line) { return !line.empty() && line[0] == '*'; }

// The pieces of a line of 60 characters or more: cut at the first blank at or
// after 60 characters past the previous cut, leading blanks removed.
std::vector<std::string> WrapLine(const std::string& line) {
  std::vector<std::string> pieces;
  size_t s = 0, p = 0;  // 0-based: s starts the piece, p is the last blank
  bool first = true;
  while (s < line.size()) {
    // Index 59 is the 60th character. With blanks at 62 and 125 in a line of 130, the search from
    // 59 cuts at 62, the next from 122 cuts at 125, and the last four characters form the final
    // piece.
    const size_t from = (first ? 0 : p + 1) + kWrapAt - 1;
    first = false;
    p = from < line.size() ? line.find(' ', from) : std::string::npos;
    // With no blank left to cut at, the rest stays in one piece, however long, so an entry can be
    // wider than 60.
    if (p == std::string::npos) {
      pieces.push_back(line.substr(s));
      break;
    }
    pieces.push_back(TrimLeft(line.substr(s, p - s)));
    s = p + 1;
  }
  return pieces;
}

std::vector<std::string> ReadLines(const std::string& file, bool& ok) {
  std::ifstream in(file, std::ios::binary);
  // Reports only whether the file opened; an empty file is still ok and gives no lines.
  ok = static_cast<bool>(in);
  std::vector<std::string> lines;
  std::string line;
  while (std::getline(in, line)) {
    // Binary mode keeps the carriage return of CR LF files, so it is dropped here and both line
    // endings give the same text.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

// The top line that puts the last entry on the bottom row. It is negative for fewer than 25
// entries, so callers must clamp to 0 last.
int LastTop(const HelpText& text) { return text.Last() - (kRows - 1); }

void DrawRows(Kit& kit, const HelpText& text, const HelpView& view, int width) {
  for (int i = 0; i < kRows; ++i) {
    const int e = view.top + i;
    // Rows below the last entry use an empty string, which keeps the index inside entries.
    const std::string shown = FitWidth(e <= text.Last() ? text.entries[e] : "", width);
    const bool cursor = e == view.cursor;
    kit.DrawText(kTextX, kTextY + kRowHeight * i, shown, cursor ? 4 : 0, cursor ? 3 : 4);
  }
}

// Centred in the panel: x = 55 + 4 (W - length).
void DrawCentred(Kit& kit, int width, int y, const std::string& s) {
  kit.DrawText(55 + 4 * (width - static_cast<int>(s.size())), y, s, 3, 4);
}

void RunPanel(Kit& kit, const std::string& file, const HelpText& text) {
  int width = 0;
  // The longest entry sets the panel width at 8 pixels a character; HelpRowAt must get the same
  // width for clicks to match the drawn rows.
  for (const auto& e : text.entries) width = std::max(width, static_cast<int>(e.size()));

  ScreenSave screen(kit);
  kit.HideMouse();
  kit.FillBox(50, 50, 60 + 8 * width, 492, 4);
  kit.DrawBox(49, 49, 61 + 8 * width, 493, 3);
  kit.DrawBox(50, 50, 60 + 8 * width, 492, 3);
  DrawCentred(kit, width, 55, file);
  DrawCentred(kit, width, 476, kFooter);

  // Both start at 0, 0, matching the rows drawn next, so the loop redraws only after a change.
  HelpView view, drawn;
  DrawRows(kit, text, view, width);
  // The pointer shows, for the clicks on the contents.
  kit.ShowMouse();
  for (int key = 0; key != kKeyEsc;) {
    key = KeyCode(kit);
    if (key >= 0) HelpKey(text, view, key);
    // The sign is turned round: a turn.y of 1 moves the view three lines towards the start.
    if (const WheelTurn turn = kit.TakeWheel(); turn.Any())
      HelpScroll(text, view, -kWheelLines * turn.y);
    if (kit.MouseButtons() & kLeftButton) {
      const int row = HelpRowAt(width, kit.MouseX(), kit.MouseY());
      if (row >= 0) HelpClick(text, view, row);
      WaitForRelease(kit);  // one click acts once
    }
    if (view.top != drawn.top || view.cursor != drawn.cursor) {
      DrawRows(kit, text, view, width);
      drawn = view;
    }
  }

  // Held buttons and waiting keys are used up before the panel closes, so they don't act on the
  // screen beneath.
  WaitForRelease(kit);
  kit.FlushKeys();
  kit.HideMouse();
  screen.Restore();
  kit.ShowMouse();
}

}  // namespace

// Goes through the lines twice, first to collect the contents, then to append the text. Topic
// lines appear in both places, which is what lets Enter find the heading again. With 3 topics,
// they take entries 1..3, 4 and 5 are empty, and the file's first line is entry 6.
HelpText BuildHelpText(const std::vector<std::string>& fileLines) {
  HelpText text;
  std::vector<std::string> topics;
  for (const auto& line : fileLines) {
    if (!IsTopic(line)) continue;
    if (static_cast<int>(topics.size()) < kMaxTopics) {
      topics.push_back(line);
    } else {
      topics.back() = line;  // later topics overwrite the last place
    }
  }
  text.topics = static_cast<int>(topics.size());
  text.entries.push_back("");
  text.entries.insert(text.entries.end(), topics.begin(), topics.end());
  text.entries.push_back("");
  text.entries.push_back("");

  for (const auto& line : fileLines) {
    // A topic line stays whole whatever its length, so each heading is a single entry.
    const std::vector<std::string> pieces =
        IsTopic(line) || line.size() < kWrapAt ? std::vector<std::string>{line}
                                               : WrapLine(line);
    for (const auto& piece : pieces) {
      // Last() + 1 is the index the next piece would get: entry 400 is still filled, and one more
      // piece sets tooLong. The cut can fall inside a wrapped line.
      if (text.Last() + 1 > kLastEntry) {
        text.tooLong = true;
        return text;
      }
      text.entries.push_back(piece);
    }
  }
  return text;
}

void HelpKey(const HelpText& text, HelpView& view, int key) {
  int& t = view.top;
  int& c = view.cursor;
  const int last = text.Last();
  switch (key) {
    case kKeyHome: t = 0; c = 0; break;
    case kKeyEnd: t = LastTop(text); c = t; break;
    case kKeyPgDn: t += kRows; c = t; break;
    case kKeyPgUp: t -= kRows; c = t; break;
    case kKeyUp:
      c = std::max(c - 1, 0);
      if (c < t) t = c;
      break;
    case kKeyDown:
      c = std::min(c + 1, last);
      // The view follows by one line: with top 0 and the cursor on 24, Down gives 25 and top
      // becomes 1, keeping the cursor on the bottom row.
      if (c > t + kRows - 1) t = t + 1;
      break;
    case kKeyEnter:
      if (c >= 1 && c <= text.topics) {
        // Headings are matched by their first nine characters, and the first match wins. The
        // search starts past the contents, as the entry would otherwise find itself; without a
        // match the view stays put.
        const std::string wanted = text.entries[c].substr(0, 9);
        for (int e = text.topics + 1; e <= last; ++e) {
          if (text.entries[e].substr(0, 9) == wanted) {
            t = c = e;
            break;
          }
        }
      }
      break;
    default: break;
  }
  // The order matters for short lists: with 10 entries LastTop is -15, and the outer max brings
  // the top back to 0.
  t = std::max(0, std::min(t, LastTop(text)));
}

// Top and cursor are clamped separately, so at either end the text stops while the cursor can go
// on. With 100 entries, top 74 and cursor 80, three lines down give 75 and 83.
void HelpScroll(const HelpText& text, HelpView& view, int lines) {
  view.top = std::max(0, std::min(view.top + lines, LastTop(text)));
  view.cursor = std::max(0, std::min(view.cursor + lines, text.Last()));
}

void HelpClick(const HelpText& text, HelpView& view, int row) {
  const int e = view.top + row;
  if (row < 0 || row >= kRows || e > text.Last()) return;
  // Set before the call because Enter acts on the cursor's entry; on a line outside the contents
  // it opens nothing.
  view.cursor = e;
  HelpKey(text, view, kKeyEnter);
}

// Points above the text are refused before the division, which rounds towards zero and would make
// y 60 row 0. At the bottom, y 470 is row 24 and y 471 gives -1.
int HelpRowAt(int width, int x, int y) {
  if (x < kTextX || x >= kTextX + 8 * width || y < kTextY) return -1;
  const int row = (y - kTextY) / kRowHeight;
  return row < kRows ? row : -1;
}

void HelpViewer(Kit& kit, const std::string& file) {
  const std::string found = MatchFileCase(file);
  if (!FileExists(found)) {
    MessageBox(kit, file + " not found", 0);
    return;
  }
  bool ok = false;
  const std::vector<std::string> lines = ReadLines(found, ok);
  if (!ok) {
    MessageBox(kit, file + " cannot be read", 3);
    return;
  }
  const HelpText text = BuildHelpText(lines);
  // Only a notice: the panel still opens with the entries that fitted.
  if (text.tooLong) MessageBox(kit, "Help File too long", 3);
  RunPanel(kit, file, text);
}

}  // namespace ostrel
