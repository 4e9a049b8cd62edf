// The actions of a turn or a game as lines: each applied action in its text
// form (rules/action_text.h), and after each end of a phase a line
//   state <64 hex digits>
// naming the game state it left (GameStateHash). Turn files and game
// records carry such lines; playing them again needs nothing but the rules.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "rules/actions.h"
#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// More lines than any game has (a turn holds a few hundred actions).
constexpr size_t kMaxLogLines = 200000;

// The check line of the game's state: "state " and its hash.
std::string StateLine(const Game& game);

// Collects the lines of the actions applied to a game.
class ActionLog {
 public:
  // An action carried out (its outcome's `applied`), with the game after it.
  void Applied(const Game& after, const Action& action);
  // A check line of the state now (the end of a record).
  void Check(const Game& now) { lines_.push_back(StateLine(now)); }
  const std::vector<std::string>& Lines() const { return lines_; }
  void Clear() { lines_.clear(); }

 private:
  std::vector<std::string> lines_;
};

// Puts a game state (EncodeGameState) in place and rebuilds the derived
// layers from it; false with the fault, `game` unchanged.
bool PutGameState(Game& game, Player& player, const std::vector<uint8_t>& bytes,
                  std::string* fault);

// "" when `line` is an action's text or a state line, else what is wrong.
std::string CheckLogLine(std::string_view line);

// The actions among the lines (all but the state lines).
int CountActions(const std::vector<std::string>& lines);

// Plays the lines on `game` through ApplyAction. `firstLine` is the number
// of the first one in its file, for the fault ("line 12: ..."). `before`,
// when set, is called before each action (a pause, a redraw). False with the
// fault at the first action refused or state line not met: the game is then
// where that line found it.
bool PlayLog(Game& game, Player& player, const std::vector<std::string>& lines, int firstLine,
             std::string* fault, const std::function<void()>& before = {});
// One action of them at a time: from lines[*at], the state lines met, the
// next action applied and the state lines right after it met; *at moves past
// them. True, playing nothing, at the end.
bool PlayLogStep(Game& game, Player& player, const std::vector<std::string>& lines,
                 int firstLine, size_t* at, std::string* fault);

}  // namespace ostrel
