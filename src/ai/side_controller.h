// A side played by the computer, and the factory that makes one by name.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "ai/ai_level.h"

#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// One action a computer-controlled side took (or that the phase ended).
struct AiAction {
  // kThinking: no action yet, a slice of the side's thinking done; the
  // caller goes on drawing and answering keys and steps the side again.
  enum Kind { kActed, kPhaseEnded, kIdle, kThinking } kind = kIdle;
  // The log line without the "ai: " prefix, e.g. "AXIS move 31/16 1110 -> 1210".
  std::string line;
};

// A computer-controlled side: makes the next single action of the side to
// move in the current phase, through the rules' own entry points (the
// click handlers, the reinforcement pick and landing, the posture path and
// AdvancePhase to end the phase), so a move a person could not make, it
// cannot make. `screen` is the Player the game's rules would talk to; the
// controller passes the rules a Player of its own that forwards messages and
// the redraw to `screen` and answers the side's own questions itself.
class SideController {
 public:
  virtual ~SideController() = default;
  virtual AiAction Step(Game& game, Player& screen) = 0;
  // Its name in the log lines and the self-play output: the level ("easy",
  // "normal", "hard") of a computer player, or "pass" or "random".
  virtual const char* Kind() const = 0;
};

// kind: a level ("easy", "normal", "hard"; "ai" is normal), "pass" or
// "random"; side: the SideToMove value of the side it
// plays (kAxis 1, kAllied 0); seed: the game's seed (each controller derives
// its own stream from seed and side; it never draws from the game's dice).
// Null for an unknown kind.
std::unique_ptr<SideController> MakeSideController(const std::string& kind, int side,
                                                   uint32_t seed);
// True for a kind MakeSideController knows.
bool KnownControllerKind(const std::string& kind);
// The level a kind plays at ("ai" is normal), or nothing for pass and random.
std::optional<AiLevel> KindLevel(const std::string& kind);

// "AXIS" or "ALLIED" for a SideToMove value, as the log lines name the side.
const char* SideLabel(int side);

}  // namespace ostrel
