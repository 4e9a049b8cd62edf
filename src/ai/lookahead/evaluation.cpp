#include "ai/lookahead/evaluation.h"

#include <vector>

#include "ai/quiet_player.h"
#include "ai/situation.h"
#include "rules/reach.h"
#include "rules/victory.h"

namespace ostrel {

namespace {

// A held place counts this share of its worth: it is held now, not yet kept.
constexpr int kHeldPercent = 50;
// The blockade is only counted this many Movement phases ahead, when
// the schedule is no longer the planner's guess.
constexpr int kBlockadeHorizon = 5;

}  // namespace

long EvaluateFor(const Game& game, int side, int startTotal, const SideMemory& memory) {
  const int sign = side == kAxis ? 1 : -1;
  long value = 100L * sign * (ScoreGame(game).Total() - startTotal);
  Game scratch = game;
  scratch.SelectedUnit = 0;
  scratch.ActionIndex = kActionSelectUnit;
  QuietPlayer quiet;
  RefreshMaps(scratch, quiet, 0);
  const Situation s(scratch, side, memory);
  std::vector<char> counted(size_t(s.board.Size()), 0);
  const int left = s.EvacuationTurnsLeft();
  for (int u : s.view.own) {
    const int h = s.UnitHex(u);
    if (!counted[size_t(h)]) {
      counted[size_t(h)] = 1;
      value += long(s.keyValue[size_t(h)]) * kHeldPercent / 100;
    }
    if (side != kAxis || left > kBlockadeHorizon) continue;
    const int need = s.EvacuationNeed(u);
    const UnitRecord& r = scratch.Units[u];
    if (need < kNever && need > left) value -= 100L * (2 * r.InitialStrength + 2 * r.Strength);
  }
  return value;
}

}  // namespace ostrel
