// A game record: the whole game as the actions applied to it, one line
// each, for bug reports, tests and network play. Text:
//
//   ostrel game record
//   format 2                    this file's layout
//   rules 1                     the rules' version it was played under
//   computer normal allied      the computer's level and the sides it plays
//   start 01030002...           the game state it begins in (hex bytes)
//   select 1207 4 plain         each action as the rules applied it, and
//   ...                         "state <SHA-256>" after each end of a phase
//   start 01040001...           the game replaced outside the actions (a
//   ...                         load, a new game): the state it became
//   computer hard both          the computer's level or sides changed here
//   state 2c26b4...             the state at the end of the record
//
// It is written as the game goes, a line at a time, so that a record of a
// game that crashed holds everything up to the crash; it replays through the
// actions alone, with no screen and no timing, checking every state line.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "pbem/action_log.h"
#include "rules/action_observer.h"
#include "state/game.h"

namespace ostrel {

constexpr int kGameRecordFormat = 2;  // format 1, without computer lines, is read too
// A whole game holds a few MB at the most.
constexpr size_t kMaxGameRecordBytes = size_t(32) << 20;

// Who the computer is: its level (or kind, "pass" and "random") and the
// sides it plays, "none", "axis", "allied" or "both".
struct ComputerFacts {
  std::string level = "normal";
  std::string sides = "none";
  bool operator==(const ComputerFacts&) const = default;
};
// "computer normal allied"
std::string ComputerLine(const ComputerFacts& facts);
// The facts of a computer line; false when it is not one. The level is only
// read as a word here: what levels there are, the program knows.
bool ParseComputerLine(std::string_view line, ComputerFacts* facts);

// One line of the body: an action, a state line, a computer line, or a new
// start.
struct RecordLine {
  int number = 0;                 // the file's own line number
  std::string text;               // an action, state or computer line, when `start` is empty
  std::vector<uint8_t> start;     // the state the game was put in
};

struct GameRecord {
  int format = kGameRecordFormat;
  int rules = 0;
  ComputerFacts computer;         // as the record begins (format 1: none known)
  std::vector<RecordLine> lines;  // the first is a start
};

// The opening lines and a start line.
std::string GameRecordHead(const Game& game, const ComputerFacts& computer);
std::string StartLine(const Game& game);
// Reads a record's text; false with the fault, naming the file's line.
bool DecodeGameRecord(const std::string& text, GameRecord* out, std::string* fault);

// Writes a record as the game goes, every action carried out; a state the
// actions did not make (a load, a new game) is written as a new start before
// the next action. Each line is flushed as it is written.
class GameRecordWriter : public ActionObserver {
 public:
  // False when the file cannot be made. Only actions on `game` are written
  // (not those of the computer's look-ahead on copies).
  bool Open(const std::string& path, const Game& game);
  // Who the computer is: as the program starts (now) for the head, then
  // asked before each action, a change written before the action.
  void TellComputer(std::function<ComputerFacts()> facts) {
    facts_ = std::move(facts);
    written_ = facts_();
  }
  void Before(const Game& game) override;
  void After(const Game& game, const ActionOutcome& outcome) override;
  // The last line: the state the record ends in (where the last whole
  // action left the game, when the program ended inside one).
  void Finish(const Game& game);

 private:
  void Put(const std::string& line);
  ComputerFacts Computer() const { return facts_ ? facts_() : ComputerFacts{}; }
  std::function<ComputerFacts()> facts_;
  ComputerFacts written_;  // the facts the record holds (or its head will)
  std::ofstream out_;
  const Game* game_ = nullptr;
  std::string expected_;  // the state after the last line written
  bool started_ = false;
  int depth_ = 0;         // actions under way (an action may apply others)
  ActionLog log_;
};

}  // namespace ostrel
