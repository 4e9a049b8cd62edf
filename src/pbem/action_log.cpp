/*
 * Keeps played actions as text lines and replays such lines on a game. After every end of phase a
 * state line with the game's hash is added; replay computes the hash again at each one and stops
 * at the first that differs, naming the line. PlayLog works through PlayLogStep, which applies one
 * action and then checks the state lines behind it. Nothing is rolled back on a fault: the game
 * keeps the actions applied before it.
 */
#include "pbem/action_log.h"

#include "base/hex_text.h"
#include "base/printable.h"
#include "rules/action_text.h"
#include "rules/reach.h"
#include "scenario/game_state.h"

namespace ostrel {
namespace {

constexpr std::string_view kStatePrefix = "state ";

bool IsStateLine(std::string_view line) {
  if (line.substr(0, kStatePrefix.size()) != kStatePrefix) return false;
  const std::string_view digest = line.substr(kStatePrefix.size());
  // 64 hex digits are the 32 bytes of a SHA-256. "state 12" therefore has the prefix but is not a
  // state line.
  return digest.size() == 64 && IsLowerHex(digest);
}

std::string LineText(int number) { return "line " + std::to_string(number) + ": "; }

}  // namespace

std::string StateLine(const Game& game) {
  return std::string(kStatePrefix) + DigestHex(GameStateHash(game));
}

// The game passed must already have the action applied, since the hash is taken from it as it
// stands.
void ActionLog::Applied(const Game& after, const Action& action) {
  lines_.push_back(ActionText(action));
  if (std::holds_alternative<EndPhase>(action)) lines_.push_back(StateLine(after));
}

// The first ApplyGameState must come before RefreshMaps, which works on the game it leaves; the
// second puts back what the refresh changed.
bool PutGameState(Game& game, Player& player, const std::vector<uint8_t>& bytes,
                  std::string* fault) {
  if (!ApplyGameState(game, bytes, fault)) return false;
  RefreshMaps(game, player, game.SelectedUnit);
  // The layers' rebuild lists the arrivals afresh; the state keeps its own.
  return ApplyGameState(game, bytes, fault);
}

// Judges the form alone, without a game: an action that passes may still be refused by the rules
// when played.
std::string CheckLogLine(std::string_view line) {
  if (line.substr(0, kStatePrefix.size()) == kStatePrefix)
    return IsStateLine(line) ? "" : "the state line names no state";
  std::string error;
  if (ParseAction(line, error)) return "";
  std::string fault = "\"";
  fault += Printable(line);
  fault += "\" is no action: ";
  return fault + error;
}

// A malformed state line counts as an action here, so the count is meaningful for lines that
// CheckLogLine accepts.
int CountActions(const std::vector<std::string>& lines) {
  int n = 0;
  for (const std::string& line : lines)
    if (!IsStateLine(line)) ++n;
  return n;
}

namespace {

// Checks the state lines from *at on, stepping past them.
bool MeetStateLines(const Game& game, const std::vector<std::string>& lines, int firstLine,
                    size_t* at, std::string* fault) {
  // Neighbouring state lines are all held against the same game, as no action lies between them.
  // On a mismatch *at stays on the failing line.
  for (; *at < lines.size() && IsStateLine(lines[*at]); ++*at) {
    if (StateLine(game) != lines[*at]) {
      *fault = LineText(firstLine + int(*at)) + "the game is not in the state this line names";
      return false;
    }
  }
  return true;
}

bool ApplyLine(Game& game, Player& player, const std::string& line, int number,
               std::string* fault) {
  std::string error;
  const std::optional<Action> action = ParseAction(line, error);
  if (!action) {
    *fault = LineText(number) + "\"" + Printable(line) + "\" is no action: " + error;
    return false;
  }
  const ActionOutcome outcome = ApplyAction(game, player, *action);
  if (!outcome.done) {
    *fault = LineText(number) + "the rules refuse \"" + Printable(line) + "\" (" +
             Printable(outcome.reason, 80) + ")";
    return false;
  }
  return true;
}

}  // namespace

bool PlayLogStep(Game& game, Player& player, const std::vector<std::string>& lines,
                 int firstLine, size_t* at, std::string* fault) {
  if (!MeetStateLines(game, lines, firstLine, at, fault)) return false;
  if (*at == lines.size()) return true;
  if (!ApplyLine(game, player, lines[*at], firstLine + int(*at), fault)) return false;
  // Moved on before the check, so a state mismatch leaves *at past the applied action, while a
  // refused action leaves it on that action.
  ++*at;
  return MeetStateLines(game, lines, firstLine, at, fault);
}

bool PlayLog(Game& game, Player& player, const std::vector<std::string>& lines, int firstLine,
             std::string* fault, const std::function<void()>& before) {
  size_t at = 0;
  // Leading state lines are met before the loop, so each turn starts at an action and `before`
  // runs once per action, not for state lines.
  if (!MeetStateLines(game, lines, firstLine, &at, fault)) return false;
  while (at < lines.size()) {
    if (before) before();
    if (!PlayLogStep(game, player, lines, firstLine, &at, fault)) return false;
  }
  return true;
}

}  // namespace ostrel
