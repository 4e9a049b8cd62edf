/*
 * Checks a game record by playing it again: the text is read within a size limit and decoded, its
 * rules version and computer levels are checked, and only then is the scenario loaded and the
 * lines played. The first fault ends the run with status 1 and a message naming the file.
 */
#include "app/play_record.h"

#include <iostream>

#include "ai/side_controller.h"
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

bool IsComputerLine(const RecordLine& line) { return line.text.rfind("computer ", 0) == 0; }

// "normal, on no side" / "hard, on both sides, later easy, ..."
std::string Played(const GameRecord& record) {
  // Format 1 carries no facts about the computer, so none are read from the record.
  if (record.format == 1) return "at a level the record does not name";
  const auto said = [](const ComputerFacts& f) {
    return f.level + (f.sides == "none"   ? " on no side"
                      : f.sides == "both" ? " on both sides"
                                          : " on the " + std::string(f.sides == "axis" ? "AXIS" : "ALLIED") +
                                                " side");
  };
  std::string text = said(record.computer);
  // Each later computer line adds a part, giving for example "hard on both sides, then easy on the
  // AXIS side".
  for (const RecordLine& line : record.lines) {
    ComputerFacts facts;
    if (ParseComputerLine(line.text, &facts)) text += ", then " + said(facts);
  }
  return text;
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
  // The computer's level is the program's to know: one it has none of is
  // refused, as any other line out of its range.
  if (record.format > 1 && !KnownControllerKind(record.computer.level))
    return Fail(path, "line 4: the computer's level \"" + record.computer.level + "\" is none this program has");
  // Every later level is checked before play starts, so an unknown one near the end is refused
  // without playing the lines before it.
  for (const RecordLine& line : record.lines) {
    ComputerFacts facts;
    if (ParseComputerLine(line.text, &facts) && !KnownControllerKind(facts.level))
      return Fail(path, "line " + std::to_string(line.number) + ": the computer's level \"" + facts.level +
                            "\" is none this program has");
  }
  Game game;
  game.Places = places;
  if (!LoadSelfPlayScenario(game, kit, &fault)) return Fail(path, fault);
  SelfPlayScreen screen(kit);
  size_t actions = 0, checks = 0;
  for (size_t i = 0; i < record.lines.size();) {
    const RecordLine& line = record.lines[i];
    if (IsComputerLine(line)) {  // who played next: nothing to play
      ++i;
      continue;
    }
    // A start line puts a whole position in place, and the actions after it are played from there.
    if (!line.start.empty()) {
      if (!PutGameState(game, screen, line.start, &fault))
        return Fail(path, "line " + std::to_string(line.number) + ": " + fault);
      ++i;
      continue;
    }
    // The run of action and state lines up to the next start.
    std::vector<std::string> run;
    const int first = line.number;
    // The run ends at the next start or computer line. The current line is neither, so at least
    // one line is taken and the outer loop moves on. Two actions, a state, a computer line and one
    // action make runs of three and one, counted as 3 actions and 1 check.
    for (; i < record.lines.size() && record.lines[i].start.empty() && !IsComputerLine(record.lines[i]); ++i) {
      run.push_back(record.lines[i].text);
      (run.back().rfind("state ", 0) == 0 ? checks : actions) += 1;
    }
    // The same game and screen serve every run, so a run after a computer line goes on from where
    // the last one stopped.
    if (!PlayLog(game, screen, run, first, &fault)) return Fail(path, fault);
  }
  out << path << ": " << actions << " actions played, " << checks
      << " states checked, all as recorded; the game stands in turn " << game.Turn << ", phase "
      << game.Phase << "; the computer played " << Played(record) << '\n';
  return 0;
}

}  // namespace ostrel
