/*
 * Builds a controller from its kind and runs the loop that turns its choices into game actions.
 * Step repeats Decide and Carry until an action leaves a log line; Carry applies the choice
 * through the rules, tells the hook, then lets Applied word the result. A kind is "pass", "random"
 * or a level, which KindLevel works out.
 */
#include "ai/side_controller.h"

#include "ai/computer_side.h"
#include "ai/hard_side.h"
#include "ai/pass_side.h"
#include "ai/random_side.h"

namespace ostrel {

namespace {

// Silent steps (a selection dropped, a refused move) one Step takes at
// most before it gives up; a sound side needs a few.
constexpr int kSilentSteps = 64;

}  // namespace

AiChoice EndPhaseChoice(int side) {
  EndPhase end;
  end.proceedWithoutMoves = true;
  // A computer side wants no blank screen between the turns.
  end.hotseat = false;
  return {AiChoice::kEndPhase, end, std::string(SideWord(side)) + " next phase"};
}

AiAction SideController::Carry(Game& game, Player& screen, const AiChoice& choice) {
  if (choice.kind == AiChoice::kNothing) return {};
  // Read before the action, which may pass the turn to the other side.
  const int side = game.SideToMove;
  const ActionOutcome outcome = ApplyAction(game, screen, choice.action);
  // The hook hears of refused actions too, since it runs before Applied decides on a line.
  if (hook_) hook_(game, side, outcome);
  const std::string line = Applied(game, choice, outcome);
  if (line.empty()) return {AiAction::kActed, ""};
  return {choice.kind == AiChoice::kEndPhase ? AiAction::kPhaseEnded : AiAction::kActed, line};
}

AiAction SideController::Step(Game& game, Player& screen) {
  for (int i = 0; i < kSilentSteps; ++i) {
    const AiChoice choice = Decide(game);
    if (choice.kind == AiChoice::kNothing) return {};
    const AiAction a = Carry(game, screen, choice);
    if (!a.line.empty()) return a;
  }
  // After 64 steps without a line the result is kIdle, which PhaseGuard takes as a reason to end
  // the phase.
  return {};
}

std::optional<AiLevel> KindLevel(const std::string& kind) {
  return kind == "ai" ? kDefaultLevel : LevelNamed(kind);
}

bool KnownControllerKind(const std::string& kind) {
  return kind == "pass" || kind == "random" || KindLevel(kind);
}

std::unique_ptr<SideController> MakeSideController(const std::string& kind, int side,
                                                   uint32_t seed) {
  if (kind == "pass") return std::make_unique<PassSide>(side);
  if (kind == "random") return std::make_unique<RandomSide>(side, seed);
  const std::optional<AiLevel> level = KindLevel(kind);
  if (!level) return nullptr;
  if (*level == AiLevel::kHard) return MakeHardSide(side, seed);
  return std::make_unique<ComputerSide>(side, seed, *level);
}

}  // namespace ostrel
