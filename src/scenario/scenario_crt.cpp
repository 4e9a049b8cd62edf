// The combat results table file: 11 odds rows of a label and eight results,
// a title, then five rows of a label and the attacker's losses by die roll.
#include "scenario/scenario_crt.h"

#include <array>
#include <string>

#include "scenario/scenario_items.h"
#include "scenario/scenario_names.h"
#include "platform/file_checks.h"
#include "base/text_util.h"

namespace ostrel {

namespace {

constexpr int kOddsRows = 11;
constexpr int kLossRows = 5;

// `item` is the position, counted from 1, of the first item not found, hence the callers'
// in.Count() + 1.
std::string EndsEarly(const std::string& file, const std::string& where, int item) {
  return file + ": the file ends in the middle of " + where + " (item" +
         Num(item) + " of the file is missing)";
}

}  // namespace

// Both tables are filled as local copies and assigned together after the last item, so a file that
// ends early changes neither. A complete file has 11 * 9 + 1 + 5 * 2 = 110 items.
bool LoadCrtFile(Game& game, Player& player, std::string* error) {
  const std::string file = ScenarioFile(game.ScenarioBase, ".CRT");
  if (!FileExists(file)) {
    player.MessageBox("Can not find Ostrel.crt ", game.ShortMessageSeconds);
    return true;
  }
  ItemReader in;
  if (!in.Open(file)) {
    *error = file + ": cannot be read";
    return false;
  }
  // Row 0 stays empty so that odds rows keep their numbers 1 to 11. In each row, column 0 is the
  // label and 1 to 8 are the results.
  std::array<std::array<std::string, 9>, 12> crt;
  std::string item;
  for (int row = 1; row <= kOddsRows; ++row) {
    for (int k = 0; k <= 8; ++k) {
      if (!in.Next(&item)) {
        *error = EndsEarly(file, "odds row" + Num(row), in.Count() + 1);
        return false;
      }
      crt[row][k] = FitWidth(item, 4);
    }
  }
  // The title is read only to step over it, as item 100.
  if (!in.Next(&item)) {
    *error = EndsEarly(file, "the title of the loss table", in.Count() + 1);
    return false;
  }
  std::array<std::string, 5> losses;
  for (int row = 0; row < kLossRows; ++row) {
    // The first Next takes the row's label, which is dropped; only the losses are kept.
    if (!in.Next(&item) || !in.Next(&losses[row])) {
      *error = EndsEarly(file, "attacker loss row" + Num(row), in.Count() + 1);
      return false;
    }
    losses[row] = FitWidth(losses[row], 8);
  }
  game.CrtTable = crt;
  game.AttackerLossTable = losses;
  return true;
}

}  // namespace ostrel
