// The game log's stamps and lines, and the viewer on them.
#include "view/game_log.h"

#include "base/text_util.h"
#include "state/phase.h"
#include "ui/log_viewer.h"

namespace ostrel {

namespace {
// "Turn 17 ALLIED Reinforcements" and a blank.
constexpr int kStampWidth = 30;
constexpr int kTextWidth = kLogViewerColumns - kStampWidth;

// A line cut into rows of the text column, at blanks where it can be.
std::vector<std::string> Wrapped(const std::string& line) {
  std::vector<std::string> rows;
  std::string rest = TrimRight(line);
  while (static_cast<int>(rest.size()) > kTextWidth) {
    size_t cut = rest.rfind(' ', static_cast<size_t>(kTextWidth));
    if (cut == std::string::npos || cut == 0) cut = static_cast<size_t>(kTextWidth);
    rows.push_back(TrimRight(rest.substr(0, cut)));
    rest = TrimLeft(rest.substr(cut));
  }
  rows.push_back(rest);
  return rows;
}
}  // namespace

std::string LogStamp(const Game& game) {
  std::string stamp = "Turn";
  stamp += NumText(game.Turn);
  stamp += game.SideToMove == kAllied ? " ALLIED" : " AXIS";
  if (game.Phase >= kPhaseReinforcements && game.Phase <= kPhaseExploitation) {
    stamp += ' ';
    stamp += TrimRight(game.PhaseNames[static_cast<size_t>(game.Phase)]);
  }
  return stamp;
}

std::vector<std::string> GameLogLines(const std::deque<LogEntry>& history) {
  std::vector<std::string> lines;
  for (const LogEntry& entry : history) {
    if (entry.lines.empty()) {
      lines.push_back(TrimRight(entry.stamp));
      continue;
    }
    bool first = true;
    for (const std::string& line : entry.lines)
      for (const std::string& row : Wrapped(line)) {
        lines.push_back(FitWidth(first ? entry.stamp : "", kStampWidth) + row);
        first = false;
      }
  }
  return lines;
}

void ShowGameLog(Kit& kit) { LogViewer(kit, "Game log", GameLogLines(kit.Log().History())); }

}  // namespace ostrel
