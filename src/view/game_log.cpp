// The game log's stamps and lines, and the viewer on them.
#include "view/game_log.h"

#include "base/text_util.h"
#include "state/phase.h"
#include "ui/log_viewer.h"

namespace ostrel {

namespace {
// "Turn 17 ALLIED Exploitation" and a blank.
constexpr int kStampWidth = 28;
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
    for (size_t i = 0; i < entry.lines.size(); ++i)
      lines.push_back(FitWidth(i == 0 ? entry.stamp : "", kStampWidth) + entry.lines[i]);
  }
  return lines;
}

void ShowGameLog(Kit& kit) { LogViewer(kit, "Game log", GameLogLines(kit.Log().History())); }

}  // namespace ostrel
