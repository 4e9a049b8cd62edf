// One play-out of a plan: on a copy of the game as the side assumes it
// (view_copy.h), the plan's orders and the phase's postures, then the rest
// of the side's turn and the enemy's whole reply played by the normal
// computer player, the dice drawn from a seed of the look-ahead's own
// stream. Ends when the side is to move again or the game is over.
#pragma once

#include <cstdint>
#include <vector>

#include "ai/orders.h"
#include "ai/side_view.h"
#include "state/game.h"

namespace ostrel {

struct PlayOutStart {
  const Game& assumed;   // the view copy, in the side's Movement phase
  int side = 0;
  int startTotal = 0;    // the victory total the values are counted from
  const SideMemory& memory;
};

// The worth of the state the play-out reaches, hundredths (evaluation.h).
long PlayOut(const PlayOutStart& start, const std::vector<Order>& plan, uint64_t sample);

}  // namespace ostrel
