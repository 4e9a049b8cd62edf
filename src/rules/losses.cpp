// Combat losses spread over a force one point at a time.
#include "rules/losses.h"

#include <string>
#include <vector>

#include "base/text_util.h"

namespace ostrel {

namespace {

void Eliminate(UnitRecord& u) {
  u.Column = 0;
  u.Row = 0;
  u.Strength = 0;
}

}  // namespace

void ApplyLosses(Game& game, Player& player, int& loss, const std::vector<int>& force) {
  const int lost = loss;
  loss = 0;
  if (lost < 1 || force.empty()) return;
  for (int k : force)
    if (k < 1 || k > kMaxUnits) return;  // not a unit: nothing to take the loss
  int total = 0;
  for (int k : force) total += game.Units[k].Strength;
  if (lost > total) {
    player.MessageBox(UnitSide(game, force[0]) != kAllied ? "AXIS Force Wiped Out!"
                                                          : "Allied Force Wiped Out!",
                      game.ShortMessageSeconds);
    for (int k : force) Eliminate(game.Units[k]);
    return;
  }
  std::vector<int> counted(force.size(), 0);
  for (int left = lost; left > 0;) {
    const size_t k = static_cast<size_t>(game.dice.Next(static_cast<int>(force.size())));
    if (k >= force.size()) continue;  // a die value outside the force: draw again
    UnitRecord& u = game.Units[force[k]];
    if (u.Strength < 1) continue;
    ++counted[k];
    if (--u.Strength == 0) {
      u.Column = 0;
      u.Row = 0;
    }
    --left;
  }
  std::string report;
  for (size_t k = 0; k < force.size(); ++k)
    if (counted[k] > 0)
      report += "Unit " + UnitName(game, force[k]) + NumText(counted[k]) + " CP Lost|";
  player.MessageBox(report, game.ShortMessageSeconds);
}

}  // namespace ostrel
