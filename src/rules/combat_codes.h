// Result codes: the probe rule, the defender's posture, and their effect.
#pragma once

#include <string>

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

struct CombatTally {
  int attackerLoss = 0, defenderLoss = 0, retreat = 0;
};
// One result code after the probe and posture conversions, with their
// messages, applied to the tally; `choice` is a CombatChoice.
void ApplyResultCode(Player& player, const Game& game, std::string code, int choice,
                     int posture, const std::string& defenderName, CombatTally& tally);

}  // namespace ostrel
