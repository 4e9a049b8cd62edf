/*
 * Writes and reads the text record of a game. On the writing side, Before and After bracket each
 * action on the watched game: Before writes whatever must precede the action (the head, a new
 * start, a changed computer line), and After writes the action itself. The state line kept in
 * expected_ links the two, since a game that no longer matches it was changed between actions.
 * Open must come first, and Finish closes the record with a last state line. On the reading side,
 * DecodeGameRecord takes the head, then checks the body line by line and stops at the first fault.
 */
#include "pbem/game_record.h"

#include <cstdlib>
#include <string_view>

#include "base/hex_text.h"
#include "base/printable.h"
#include "rules/rules_version.h"
#include "scenario/game_state.h"

namespace ostrel {
namespace {

constexpr std::string_view kMark = "ostrel game record";

std::string At(int number, const std::string& what) {
  return "line " + std::to_string(number) + ": " + what;
}

// The next line of `text` from `*at`; false at the end or with a line cut
// short (no newline), which is then in *cut.
bool NextLine(std::string_view text, size_t* at, std::string_view* line, bool* cut) {
  // For "ab\ncd" the first call gives "ab" and moves *at to 3. The second finds no newline, sets
  // *cut and leaves *at at 3. *cut is not reset here, so the caller sets it to false before its
  // loop.
  if (*at >= text.size()) return false;
  const size_t end = text.find('\n', *at);
  if (end == std::string_view::npos) {
    *cut = true;
    return false;
  }
  *line = text.substr(*at, end - *at);
  *at = end + 1;
  return true;
}

bool ReadHead(std::string_view text, size_t* at, int* number, GameRecord* r, std::string* fault) {
  std::string_view line;
  bool cut = false;
  // The count goes up before each read, so that a fault names the line expected even when the text
  // ends before it.
  ++*number;
  if (!NextLine(text, at, &line, &cut) || line != kMark) {
    *fault = "it is not a game record (it does not start with \"" + std::string(kMark) + "\")";
    return false;
  }
  ++*number;
  if (!NextLine(text, at, &line, &cut) || (line != "format 1" && line != "format 2")) {
    *fault = At(*number, "it is not a game record of format 1 or " + std::to_string(kGameRecordFormat));
    return false;
  }
  // The line is one of two known texts by now, so its last character is the digit: '2' - '0' gives
  // 2.
  r->format = line.back() - '0';
  ++*number;
  // "rules " takes 6 characters, so a size of 7 to 12 leaves one to six digits, which atoi reads
  // into an int without overflow.
  if (!NextLine(text, at, &line, &cut) || line.substr(0, 6) != "rules " || line.size() > 12 ||
      line.size() == 6 || line.find_first_not_of("0123456789", 6) != std::string_view::npos) {
    *fault = At(*number, "it is not the \"rules\" line");
    return false;
  }
  r->rules = std::atoi(std::string(line.substr(6)).c_str());
  // Format 1 has no computer line: the next line is already the first start, and r->computer keeps
  // its defaults.
  if (r->format == 1) return true;
  ++*number;
  if (!NextLine(text, at, &line, &cut) || !ParseComputerLine(line, &r->computer)) {
    *fault = At(*number, "it is not the \"computer\" line (a level, then none, axis, allied or both)");
    return false;
  }
  return true;
}

bool LowerWord(std::string_view w) {
  return !w.empty() && w.size() <= 12 && w.find_first_not_of("abcdefghijklmnopqrstuvwxyz") == std::string_view::npos;
}

}  // namespace

std::string ComputerLine(const ComputerFacts& facts) { return "computer " + facts.level + " " + facts.sides; }

bool ParseComputerLine(std::string_view line, ComputerFacts* facts) {
  // For "computer normal allied" the 9 characters of the prefix go, and the first blank parts
  // "normal" from "allied". Words after that stay in the sides and make them match none of the
  // four. *facts is set only once both parts have passed.
  if (line.substr(0, 9) != "computer ") return false;
  line.remove_prefix(9);
  const size_t blank = line.find(' ');
  if (blank == std::string_view::npos) return false;
  const std::string_view level = line.substr(0, blank), sides = line.substr(blank + 1);
  if (!LowerWord(level) || (sides != "none" && sides != "axis" && sides != "allied" && sides != "both"))
    return false;
  facts->level = std::string(level);
  facts->sides = std::string(sides);
  return true;
}

std::string StartLine(const Game& game) { return "start " + HexText(EncodeGameState(game)); }

std::string GameRecordHead(const Game& game, const ComputerFacts& computer) {
  return std::string(kMark) + "\nformat " + std::to_string(kGameRecordFormat) + "\nrules " +
         std::to_string(kRulesVersion) + "\n" + ComputerLine(computer) + "\n" + StartLine(game) + "\n";
}

bool DecodeGameRecord(const std::string& text, GameRecord* out, std::string* fault) {
  if (text.size() > kMaxGameRecordBytes) {
    *fault = "it is longer than any game record";
    return false;
  }
  // The record is built in a local and moved to *out at the very end, so a refused text leaves
  // *out as it was.
  GameRecord r;
  size_t at = 0;
  int number = 0;
  if (!ReadHead(text, &at, &number, &r, fault)) return false;
  std::string_view line;
  bool cut = false;
  while (NextLine(text, &at, &line, &cut)) {
    // Goes on from the head's count: the first body line is 5 in format 2, and 4 in format 1.
    ++number;
    RecordLine entry;
    entry.number = number;
    if (line.substr(0, 6) == "start ") {
      // A start entry carries only bytes; its empty text is what tells it from the other lines.
      if (!ParseHexText(line.substr(6), &entry.start))
        return *fault = At(number, "the start is not a game state in hex bytes"), false;
    } else if (r.lines.empty()) {
      return *fault = At(number, "the record does not start with a \"start\" line"), false;
    } else if (line.substr(0, 9) == "computer ") {
      ComputerFacts facts;
      if (r.format == 1 || !ParseComputerLine(line, &facts))
        return *fault = At(number, "it is not a \"computer\" line (a level, then none, axis, allied or both)"),
               false;
      entry.text = std::string(line);
    } else if (const std::string bad = CheckLogLine(line); !bad.empty()) {
      return *fault = At(number, bad), false;
    } else {
      entry.text = std::string(line);
    }
    // The limit counts starts, computer lines and state lines as well as actions.
    if (r.lines.size() >= kMaxLogLines) return *fault = At(number, "more lines than a game has"), false;
    r.lines.push_back(std::move(entry));
  }
  // NextLine returns false both at a proper end and at a line with no newline; only cut tells them
  // apart. The line cut short was not counted, hence number + 1.
  if (cut) return *fault = At(number + 1, "the line is cut short (the record ends inside it)"), false;
  if (r.lines.empty()) return *fault = At(number + 1, "the record ends before its start"), false;
  *out = std::move(r);
  return true;
}

bool GameRecordWriter::Open(const std::string& path, const Game& game) {
  // The address is what tells this game from copies of it, so the game must stay where it is while
  // the record is written. The head waits for the first action: a game loaded before that becomes
  // the first start.
  game_ = &game;
  out_.open(path, std::ios::binary | std::ios::trunc);
  return bool(out_);
}

void GameRecordWriter::Put(const std::string& line) {
  out_ << line << '\n';
  // Flushing each line leaves the record whole up to the last action if the program crashes.
  out_.flush();
}

void GameRecordWriter::Before(const Game& game) {
  if (&game != game_) return;
  // The depth is counted even with no file open, so that Before and After stay paired. When action
  // A applies B, the depth goes 1, 2, 1, 0, and only A is written, since playing A again applies B
  // too.
  if (depth_++ > 0 || !out_.is_open()) return;
  if (!started_) {
    out_ << GameRecordHead(game, written_);
    started_ = true;
  } else if (StateLine(game) != expected_) {
    Put(StartLine(game));
  }
  // The computer line comes after any new start and before the action, so that a reader knows the
  // new facts when it reaches that action.
  if (const ComputerFacts now = Computer(); !(now == written_)) {
    written_ = now;
    Put(ComputerLine(now));
  }
  // Finish needs this if the program ends inside the action now beginning.
  expected_ = StateLine(game);
}

void GameRecordWriter::After(const Game& game, const ActionOutcome& outcome) {
  if (&game != game_) return;
  // An action that was not done leaves expected_ alone, so if it changed the game all the same,
  // the next Before writes a new start.
  if (--depth_ > 0 || !out_.is_open() || !outcome.done) return;
  log_.Clear();
  log_.Applied(game, outcome.applied);
  for (const std::string& line : log_.Lines()) Put(line);
  expected_ = StateLine(game);
}

void GameRecordWriter::Finish(const Game& game) {
  if (!out_.is_open()) return;
  // The program ended inside an action (the input used up while it asked
  // something): the action was never carried out, and the game stands half
  // way through it, where no action leads. The record ends where the last
  // whole action left the game.
  if (depth_ > 0) return Put(expected_);
  // With no action played, the record is still complete: the head, its start and the closing state
  // line.
  if (!started_) out_ << GameRecordHead(game, written_);
  else if (StateLine(game) != expected_) Put(StartLine(game));
  Put(StateLine(game));
}

}  // namespace ostrel
