#include "app/play_record.h"

#include <iostream>

#include "app/self_play_game.h"
#include "app/self_play_screen.h"
#include "pbem/game_record.h"
#include "platform/bounded_file.h"
#include "rules/rules_version.h"

namespace ostrel {
namespace {

int Fail(const std::string& path, const std::string& fault) {
  std::cerr << "ostrel: " << path << ": " << fault << '\n';
  return 1;
}

}  // namespace

int PlayGameRecord(const std::string& path, const FilePlaces& places, Kit& kit, std::ostream& out) {
  std::string text, fault;
  if (!ReadBoundedFile(path, kMaxGameRecordBytes, &text, &fault)) return Fail(path, "the record " + fault);
  GameRecord record;
  if (!DecodeGameRecord(text, &record, &fault)) return Fail(path, fault);
  if (record.rules != kRulesVersion)
    return Fail(path, "it was played under the rules of version " + std::to_string(record.rules) +
                          "; this program plays version " + std::to_string(kRulesVersion));
  Game game;
  game.Places = places;
  if (!LoadSelfPlayScenario(game, kit, &fault)) return Fail(path, fault);
  SelfPlayScreen screen(kit);
  size_t actions = 0, checks = 0;
  for (size_t i = 0; i < record.lines.size();) {
    const RecordLine& line = record.lines[i];
    if (!line.start.empty()) {
      if (!PutGameState(game, screen, line.start, &fault))
        return Fail(path, "line " + std::to_string(line.number) + ": " + fault);
      ++i;
      continue;
    }
    // The run of action and state lines up to the next start.
    std::vector<std::string> run;
    const int first = line.number;
    for (; i < record.lines.size() && record.lines[i].start.empty(); ++i) {
      run.push_back(record.lines[i].text);
      (run.back().rfind("state ", 0) == 0 ? checks : actions) += 1;
    }
    if (!PlayLog(game, screen, run, first, &fault)) return Fail(path, fault);
  }
  out << path << ": " << actions << " actions played, " << checks
      << " states checked, all as recorded; the game stands in turn " << game.Turn << ", phase "
      << game.Phase << '\n';
  return 0;
}

}  // namespace ostrel
