// The rules' entry point for each kind of action; ApplyAction checks the
// phase and picks one. Each takes the action by value and returns it in the
// outcome with the answers it asked for filled in.
#pragma once

#include <string>
#include <utility>

#include "rules/actions.h"

namespace ostrel {

inline ActionOutcome Done(Action applied) { return {true, "", std::move(applied)}; }
inline ActionOutcome Refused(Action applied, std::string why) {
  return {false, std::move(why), std::move(applied)};
}

// Movement phase (rules/movement_phase.cpp).
ActionOutcome SelectForMovement(Game& game, Player& player, SelectUnit a);
ActionOutcome MoveInMovement(Game& game, Player& player, const MoveUnit& a);
ActionOutcome EvacuateSelected(Game& game, Player& player, const EvacuateUnit& a);
ActionOutcome DeclareAttackOn(Game& game, Player& player, const DeclareAttack& a);
ActionOutcome DropMovementSelection(Game& game, Player& player, const DropSelection& a);
// Exploitation phase (rules/exploitation.cpp).
ActionOutcome SelectForExploitation(Game& game, Player& player, SelectUnit a);
ActionOutcome MoveInExploitation(Game& game, Player& player, const MoveUnit& a);
ActionOutcome DropExploitationSelection(Game& game, Player& player, const DropSelection& a);
// Movement phase postures (rules/posture.cpp).
ActionOutcome SetHexPosture(Game& game, Player& player, SetPosture a);
// Undo (rules/undo.cpp).
ActionOutcome UndoToStart(Game& game, Player& player, UndoMove a);
// Combat phase (rules/combat.cpp).
ActionOutcome ResolveCombatOn(Game& game, Player& player, ResolveCombat a);
// Reinforcements phase (rules/reinforcements.cpp).
ActionOutcome PickArrivalSlot(Game& game, Player& player, const PickArrival& a);
ActionOutcome DropArrivalAction(Game& game, Player& player, const DropArrival& a);
ActionOutcome LandArrivalOn(Game& game, Player& player, const LandArrival& a);
// The end of a phase (rules/phases.cpp); AdvancePhase with the questions on
// the way answered from `answers` where given, else asked and filled in.
ActionOutcome EndThePhase(Game& game, Player& player, EndPhase a);
void AdvancePhase(Game& game, Player& player, EndPhase& answers);

}  // namespace ostrel
