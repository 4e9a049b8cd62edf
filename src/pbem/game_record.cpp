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
  const std::string expected[] = {std::string(kMark), "format " + std::to_string(kGameRecordFormat)};
  for (const std::string& want : expected) {
    ++*number;
    if (!NextLine(text, at, &line, &cut) || line != want) {
      *fault = *number == 1 ? "it is not a game record (it does not start with \"" +
                                  std::string(kMark) + "\")"
                            : At(*number, "it is not a game record of format " +
                                              std::to_string(kGameRecordFormat));
      return false;
    }
  }
  ++*number;
  if (!NextLine(text, at, &line, &cut) || line.substr(0, 6) != "rules " || line.size() > 12 ||
      line.size() == 6 || line.find_first_not_of("0123456789", 6) != std::string_view::npos) {
    *fault = At(*number, "it is not the \"rules\" line");
    return false;
  }
  r->rules = std::atoi(std::string(line.substr(6)).c_str());
  return true;
}

}  // namespace

std::string StartLine(const Game& game) { return "start " + HexText(EncodeGameState(game)); }

std::string GameRecordHead(const Game& game) {
  return std::string(kMark) + "\nformat " + std::to_string(kGameRecordFormat) + "\nrules " +
         std::to_string(kRulesVersion) + "\n" + StartLine(game) + "\n";
}

bool DecodeGameRecord(const std::string& text, GameRecord* out, std::string* fault) {
  if (text.size() > kMaxGameRecordBytes) {
    *fault = "it is longer than any game record";
    return false;
  }
  GameRecord r;
  size_t at = 0;
  int number = 0;
  if (!ReadHead(text, &at, &number, &r, fault)) return false;
  std::string_view line;
  bool cut = false;
  while (NextLine(text, &at, &line, &cut)) {
    ++number;
    RecordLine entry;
    entry.number = number;
    if (line.substr(0, 6) == "start ") {
      if (!ParseHexText(line.substr(6), &entry.start))
        return *fault = At(number, "the start is not a game state in hex bytes"), false;
    } else if (r.lines.empty()) {
      return *fault = At(number, "the record does not start with a \"start\" line"), false;
    } else if (const std::string bad = CheckLogLine(line); !bad.empty()) {
      return *fault = At(number, bad), false;
    } else {
      entry.text = std::string(line);
    }
    if (r.lines.size() >= kMaxLogLines) return *fault = At(number, "more lines than a game has"), false;
    r.lines.push_back(std::move(entry));
  }
  if (cut) return *fault = At(number + 1, "the line is cut short (the record ends inside it)"), false;
  if (r.lines.empty()) return *fault = At(number + 1, "the record ends before its start"), false;
  *out = std::move(r);
  return true;
}

bool GameRecordWriter::Open(const std::string& path, const Game& game) {
  game_ = &game;
  out_.open(path, std::ios::binary | std::ios::trunc);
  return bool(out_);
}

void GameRecordWriter::Put(const std::string& line) {
  out_ << line << '\n';
  out_.flush();
}

void GameRecordWriter::Before(const Game& game) {
  if (&game != game_) return;
  if (depth_++ > 0 || !out_.is_open()) return;
  if (!started_) {
    out_ << GameRecordHead(game);
    started_ = true;
  } else if (StateLine(game) != expected_) {
    Put(StartLine(game));
  }
  expected_ = StateLine(game);
}

void GameRecordWriter::After(const Game& game, const ActionOutcome& outcome) {
  if (&game != game_) return;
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
  if (!started_) out_ << GameRecordHead(game);
  else if (StateLine(game) != expected_) Put(StartLine(game));
  Put(StateLine(game));
}

}  // namespace ostrel
