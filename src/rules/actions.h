// The actions of the game: every change a player makes to the game is one of
// these small values, applied by ApplyAction. The screen turns clicks into
// actions, the computer builds them, and game records, turn files and a
// network peer carry them as text (rules/action_text.h).
//
// An answer the rules would ask the person for (the stack chooser, the
// posture menu, Probe/Attack/Assault, naval fire, the undo confirmation, the
// "no units have moved" question, the hotseat question, the end-of-game
// choice) is a field of the action. Left empty, the rules ask the Player at
// the moment they need it, exactly as before; the outcome carries the action
// with every answer given filled in, so that a record of it replays without
// asking anybody.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>

#include "rules/combat_result.h"
#include "state/game.h"
#include "state/player.h"

namespace ostrel {

// Picks a unit of the side to move on its hex (the stack choice made).
// `unit` empty: the unit on (column, row) the stack rules and the chooser
// give. A select of a unit that is already selected changes nothing.
struct SelectUnit {
  int column = 0, row = 0;
  std::optional<int> unit;  // the unit picked from the stack; -1 = cancelled
  bool showChooser = false; // Shift held: the chooser is shown even for alike units
};
// Drops the selection (in the Movement phase it also cancels the selected
// unit's attack order, as a right click away does, unless `keepOrder`: the
// selection that ends after an attack refused for its supply).
struct DropSelection {
  bool keepOrder = false;
};
// Moves the selected unit to a hex in its reach.
struct MoveUnit {
  int unit = 0;
  int column = 0, row = 0;
};
// Takes the selected unit off the map: AXIS on an Evacuate hex in reach,
// ALLIED into an adjacent Ocean hex before it has moved.
struct EvacuateUnit {
  int unit = 0;
  int column = 0, row = 0;
};
// The selected unit declares an attack on the adjacent enemy hex.
struct DeclareAttack {
  int unit = 0;
  int column = 0, row = 0;
};
// Takes `unit` back to its start hex of the phase.
struct UndoMove {
  int unit = 0;
  std::optional<bool> confirmed;  // the UNDO / CANCEL answer
};
// Gives every unit on `unit`'s hex a posture (the posture menu's choice).
struct SetPosture {
  int unit = 0;
  std::optional<int> posture;  // 0..3; -1 = the menu was closed unchanged
};
// Resolves every attack declared on (column, row).
struct ResolveCombat {
  int column = 0, row = 0;
  std::optional<int> choice;        // kProbe, kAttack or kAssault
  std::optional<bool> navalFire;    // US Navy offensive fire, when offered
};
// The Reinforcements phase: pick the slot-th listed arrival, drop the pick,
// land the picked unit.
struct PickArrival {
  int slot = 1;
};
struct DropArrival {};
struct LandArrival {
  int column = 0, row = 0;
};
// Ends the phase (NEXT, or the reinforcement panel's X).
struct EndPhase {
  std::optional<bool> proceedWithoutMoves;  // "No units have Moved": PROCEED
  std::optional<bool> hotseat;              // the turn-2 question: Hotseat ON
  std::optional<int> victoryChoice;         // 1 CONTINUE, 2 NEW GAME, 3 QUIT
};

using Action = std::variant<SelectUnit, DropSelection, MoveUnit, EvacuateUnit, DeclareAttack,
                            UndoMove, SetPosture, ResolveCombat, PickArrival, DropArrival,
                            LandArrival, EndPhase>;

struct ActionOutcome {
  ActionOutcome() = default;
  ActionOutcome(bool done, std::string reason, Action applied,
                std::optional<CombatResult> combat = std::nullopt)
      : done(done), reason(std::move(reason)), applied(std::move(applied)), combat(std::move(combat)) {}

  // Done: the action was carried out (a question answered "cancel" counts as
  // done: it was asked and answered). Refused: nothing in the game changed.
  bool done = false;
  // Why it was refused, in the words of the message the rules showed (or a
  // plain reason where they show none, e.g. "not this phase").
  std::string reason;
  // The action as carried out, every answer given filled in.
  Action applied;
  // A ResolveCombat carried out: what the combat came to.
  std::optional<CombatResult> combat;
};

// Applies one action for the side to move. Messages go to `player` as the
// rules show them; questions go to it only for answers the action leaves
// empty (a replay or the computer passes a player whose questions give the
// default answer: they are never reached for an action that came out of
// `applied`).
ActionOutcome ApplyAction(Game& game, Player& player, const Action& action);

}  // namespace ostrel
