// Naval support for American defenders, US navy offensive fire, and the
// right-click strength estimate.
#pragma once

#include <array>
#include <optional>

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

struct NavalHex {
  int column, row;
};
// Ships stand by off these hexes; a unit next to one (not on it) is covered.
constexpr std::array<NavalHex, 4> kDefenceSupportHexes{{{9, 11}, {10, 11}, {13, 12}, {14, 13}}};
constexpr std::array<NavalHex, 4> kOffensiveFireHexes{{{9, 10}, {11, 11}, {14, 12}, {15, 12}}};

// -4 (defenders gain 4 CP), +6 (attackers gain 6 CP) or 0. `defender` is
// the first unit of the defender list. The offensive fire, when offered,
// follows `fire`; missing, the player is asked and `fire` filled in.
int NavalSupport(Game& game, Player& player, int defender, std::optional<bool>& fire);
// The band text for a hex's total strength (without the attack line).
std::string StrengthBandText(int strength);
// Shows the estimate for (column, row) while the button is held; changes
// nothing.
void StrengthEstimate(Game& game, Player& player, int column, int row);

}  // namespace ostrel
