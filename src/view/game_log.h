// The game log viewer: every message and dialog of the game so far, each
// with the turn, side and phase it was shown in.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include "platform/kit.h"
#include "platform/message_log.h"
#include "state/game.h"

namespace ostrel {

// "Turn 2 ALLIED Combat": the moment the game is at, for the log's stamps.
std::string LogStamp(const Game& game);
// The viewer's lines: each entry's stamp before its first line, the
// further lines under its text.
std::vector<std::string> GameLogLines(const std::deque<LogEntry>& history);
// Opens the viewer on the kit's log.
void ShowGameLog(Kit& kit);

}  // namespace ostrel
