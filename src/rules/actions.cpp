// ApplyAction: the phase check, then the rules' entry point for the action.
#include "rules/actions.h"
#include "base/overloaded.h"

#include "rules/action_observer.h"
#include "rules/action_steps.h"

namespace ostrel {
namespace {

// Each lambda below passes its own struct; it converts to the variant here, so the refusal still
// holds the action that was asked for.
ActionOutcome WrongPhase(const Action& action) { return Refused(action, "not this phase"); }

// Overloaded merges the lambdas into one visitor, and std::visit needs a match for each type in
// Action, so a type added there does not compile until it gets a lambda here. UndoMove and
// EndPhase go straight to their rules without a phase test.
ActionOutcome ApplyRule(Game& game, Player& player, const Action& action) {
  const int phase = game.Phase;
  const bool movement = phase == kPhaseMovement, exploitation = phase == kPhaseExploitation;
  const bool reinforcements = phase == kPhaseReinforcements;
  return std::visit(
      Overloaded{
          [&](const SelectUnit& a) {
            // Selecting, dropping and moving have separate rules in the Movement and Exploitation
            // phases; in any other phase control falls through to the refusal.
            if (movement) return SelectForMovement(game, player, a);
            if (exploitation) return SelectForExploitation(game, player, a);
            return WrongPhase(a);
          },
          [&](const DropSelection& a) {
            if (movement) return DropMovementSelection(game, player, a);
            if (exploitation) return DropExploitationSelection(game, player, a);
            return WrongPhase(a);
          },
          [&](const MoveUnit& a) {
            if (movement) return MoveInMovement(game, player, a);
            if (exploitation) return MoveInExploitation(game, player, a);
            return WrongPhase(a);
          },
          [&](const EvacuateUnit& a) {
            return movement ? EvacuateSelected(game, player, a) : WrongPhase(a);
          },
          [&](const DeclareAttack& a) {
            return movement ? DeclareAttackOn(game, player, a) : WrongPhase(a);
          },
          [&](const UndoMove& a) { return UndoToStart(game, player, a); },
          [&](const SetPosture& a) {
            return movement ? SetHexPosture(game, player, a) : WrongPhase(a);
          },
          [&](const ResolveCombat& a) {
            return phase == kPhaseCombat ? ResolveCombatOn(game, player, a) : WrongPhase(a);
          },
          [&](const PickArrival& a) {
            return reinforcements ? PickArrivalSlot(game, player, a) : WrongPhase(a);
          },
          [&](const DropArrival& a) {
            return reinforcements ? DropArrivalAction(game, player, a) : WrongPhase(a);
          },
          [&](const LandArrival& a) {
            return reinforcements ? LandArrivalOn(game, player, a) : WrongPhase(a);
          },
          [&](const EndPhase& a) { return EndThePhase(game, player, a); },
      },
      action);
}

}  // namespace

// The observer, when the player names one, sees every action before and
// after (a game record, a turn file, a network peer).
ActionOutcome ApplyAction(Game& game, Player& player, const Action& action) {
  // Null when the player names no observer. The pointer is read once, so Before and After reach
  // the same object.
  ActionObserver* observer = player.Observer();
  // Has to come ahead of the rule, which changes `game` in place; afterwards the earlier state is
  // gone.
  if (observer) observer->Before(game);
  ActionOutcome outcome = ApplyRule(game, player, action);
  // A refused action is reported too: the observer has to look at the outcome to tell it from one
  // carried out.
  if (observer) observer->After(game, outcome);
  return outcome;
}

}  // namespace ostrel
