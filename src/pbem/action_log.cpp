#include "pbem/action_log.h"

#include "base/printable.h"
#include "rules/action_text.h"
#include "rules/reach.h"
#include "scenario/game_state.h"

namespace ostrel {
namespace {

constexpr std::string_view kStatePrefix = "state ";

bool IsHexDigits(std::string_view s, size_t count) {
  return s.size() == count && s.find_first_not_of("0123456789abcdef") == std::string_view::npos;
}

bool IsStateLine(std::string_view line) {
  return line.substr(0, kStatePrefix.size()) == kStatePrefix &&
         IsHexDigits(line.substr(kStatePrefix.size()), 64);
}

std::string LineText(int number) { return "line " + std::to_string(number) + ": "; }

}  // namespace

std::string StateLine(const Game& game) {
  return std::string(kStatePrefix) + DigestHex(GameStateHash(game));
}

void ActionLog::Applied(const Game& after, const Action& action) {
  lines_.push_back(ActionText(action));
  if (std::holds_alternative<EndPhase>(action)) lines_.push_back(StateLine(after));
}

bool PutGameState(Game& game, Player& player, const std::vector<uint8_t>& bytes,
                  std::string* fault) {
  if (!ApplyGameState(game, bytes, fault)) return false;
  RefreshMaps(game, player, game.SelectedUnit);
  // The layers' rebuild lists the arrivals afresh; the state keeps its own.
  return ApplyGameState(game, bytes, fault);
}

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

bool PlayLog(Game& game, Player& player, const std::vector<std::string>& lines, int firstLine,
             std::string* fault, const std::function<void()>& before) {
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& line = lines[i];
    const int number = firstLine + int(i);
    if (IsStateLine(line)) {
      if (StateLine(game) != line) {
        *fault = LineText(number) + "the game is not in the state this line names";
        return false;
      }
      continue;
    }
    std::string error;
    const std::optional<Action> action = ParseAction(line, error);
    if (!action) {
      *fault = LineText(number) + "\"" + Printable(line) + "\" is no action: " + error;
      return false;
    }
    if (before) before();
    const ActionOutcome outcome = ApplyAction(game, player, *action);
    if (!outcome.done) {
      *fault = LineText(number) + "the rules refuse \"" + Printable(line) + "\" (" +
               Printable(outcome.reason, 80) + ")";
      return false;
    }
  }
  return true;
}

}  // namespace ostrel
