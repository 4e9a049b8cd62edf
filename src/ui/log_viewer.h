// The game log panel: lines of text, newest last, scrolled like the help
// viewer (without its cursor), closed by Esc or a right click.
#pragma once

#include <string>
#include <vector>

#include "platform/kit.h"

namespace ostrel {

// Characters a row of the panel shows.
constexpr int kLogViewerColumns = 80;

// The top line after one key (codes of KeyCode) or, with key 0, after
// `wheel` notches of the wheel (up positive), clamped to the text.
int LogViewTop(int lineCount, int top, int key, int wheel = 0);
// The panel over the screen, opened at the newest lines, until Esc or a
// right click; the screen is put back as it was.
void LogViewer(Kit& kit, const std::string& title, const std::vector<std::string>& lines);

}  // namespace ostrel
