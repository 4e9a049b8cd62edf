// A side played by the computer, and the factory that makes one by name.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ai/ai_level.h"
#include "ai/side_view.h"
#include "rules/actions.h"
#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// What the side does next: an action of the game and the log line it gets
// when it is done (without the "ai: " prefix, e.g.
// "AXIS move 31/16 1110 -> 1210").
struct AiChoice {
  enum Kind { kNothing, kAct, kEndPhase } kind = kNothing;
  Action action;
  std::string line;
};

// One action a computer-controlled side took (or that the phase ended);
// an action that leaves no line (a step on the way, a refusal) is kActed
// with an empty line; kIdle: the side had nothing to do; kThinking: no
// action yet, a slice of the side's thinking done (the caller goes on
// drawing and answering keys and steps the side again).
struct AiAction {
  enum Kind { kActed, kPhaseEnded, kIdle, kThinking } kind = kIdle;
  std::string line;
};

// Told of every action a computer side applies, with what came of it (the
// log of the other side's actions, a view that follows them).
using ActionHook = std::function<void(const Game& after, int side, const ActionOutcome& outcome)>;

// A computer-controlled side: chooses the next action of the side to move
// in the current phase, as a person's clicks would make it, and the rules
// apply it (ApplyAction), so a move a person could not make, it cannot
// make. Every answer to the rules' questions is a field of its action;
// only the game's own questions (hotseat, the end of the game) are left to
// the person at the screen.
//
// A side either decides (Decide and Applied: the window then thinks on a
// copy of the game, apart from its loop) or steps (Step alone, in slices of
// thinking that come back as kThinking).
class SideController {
 public:
  virtual ~SideController() = default;
  // The side's next action, thought out from the game as it stands; the
  // game is only read (the window thinks on a copy, apart from its screen,
  // and keeps drawing meanwhile). kNothing when it is not the side's turn.
  virtual AiChoice Decide(const Game& game) {
    (void)game;
    return {};
  }
  // True for a side that decides (Decide and Applied); false (the default)
  // for one that only steps.
  virtual bool Decides() const { return false; }
  // What came of the last choice, applied to the game it was decided on:
  // the line to log, or empty for an action that leaves no line (refused,
  // or a step on the way such as dropping a selection): the side then
  // decides again.
  virtual std::string Applied(const Game& game, const AiChoice& choice,
                              const ActionOutcome& outcome) {
    (void)game;
    return outcome.done ? choice.line : std::string();
  }
  // Its name in the log lines and the self-play output: the level ("easy",
  // "normal", "hard") of a computer player, or "pass" or "random".
  virtual const char* Kind() const = 0;

  // What the side remembers from one of its turns to the next, in a fixed
  // order (none by default): play by e-mail keeps it between the side's
  // turns, each played in a program of its own.
  virtual std::vector<SideMemory*> Memories() { return {}; }

  // One step: by default decides and applies until an action is logged or
  // the phase ends (a bounded number of silent steps on the way).
  virtual AiAction Step(Game& game, Player& screen);
  // Applies a choice Decide made on this game as it stands.
  AiAction Carry(Game& game, Player& screen, const AiChoice& choice);
  // Told of every action the side applies, with its outcome.
  void SetHook(ActionHook hook) { hook_ = std::move(hook); }

 protected:
  ActionHook hook_;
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

// The side's choice to end the phase ("No units have Moved": PROCEED, no
// hotseat; the end of the game left to the person).
AiChoice EndPhaseChoice(int side);

}  // namespace ostrel
