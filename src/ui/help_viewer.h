// The scrolling help panel with its table of contents.
#pragma once

#include <string>
#include <vector>

#include "platform/kit.h"

namespace ostrel {

// The display list: entry 0 empty, the topics 1..topics, two empty entries,
// then the file's lines with long lines wrapped; at most 401 entries (0..400).
struct HelpText {
  std::vector<std::string> entries;
  int topics = 0;
  bool tooLong = false;  // the file did not fit; the rest was left out
  int Last() const { return static_cast<int>(entries.size()) - 1; }
};

// Top line and cursor line of the 25 shown rows.
struct HelpView {
  int top = 0;
  int cursor = 0;
};

HelpText BuildHelpText(const std::vector<std::string>& fileLines);
// One key of the viewer (codes of KeyCode), with the final clamp of the top line.
void HelpKey(const HelpText& text, HelpView& view, int key);
// The wheel: the text moves `lines` further down (up when negative), the
// cursor line with it.
void HelpScroll(const HelpText& text, HelpView& view, int lines);
// A left click on shown row 0..24: the cursor goes there, and a contents
// entry opens as Enter opens it.
void HelpClick(const HelpText& text, HelpView& view, int row);
// The shown row under the screen point, or -1, for a panel `width`
// characters wide.
int HelpRowAt(int width, int x, int y);

// The panel over the screen until Esc; a missing file gives " not found".
void HelpViewer(Kit& kit, const std::string& file);

}  // namespace ostrel
