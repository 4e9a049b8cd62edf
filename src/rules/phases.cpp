#include "rules/phases.h"

#include "base/geometry.h"
#include "rules/action_steps.h"
#include "rules/attack_states.h"
#include "base/text_util.h"
#include "rules/reach.h"
#include "rules/stacks.h"
#include "rules/zones_of_control.h"
#include "rules/phase_units.h"
#include "rules/reinforcements.h"
#include "rules/supply_report.h"
#include "rules/victory.h"

namespace ostrel {
namespace {

// A later game of the same run gets a seed of its own from the drawn one.
uint32_t MixSeed(uint32_t seed, uint32_t n) {
  uint32_t x = seed + n * 0x9E3779B9u;
  x = (x ^ (x >> 16)) * 0x85EBCA6Bu;
  x = (x ^ (x >> 13)) * 0xC2B2AE35u;
  return x ^ (x >> 16);
}

uint32_t NewGameSeed(Game& game) {
  const int n = game.GamesStarted++;
  if (game.FixedSeed) return *game.FixedSeed;
  if (!game.DrawnSeed) return TimeOfDaySeed();
  return n == 0 ? *game.DrawnSeed : MixSeed(*game.DrawnSeed, uint32_t(n));
}

// Phase 0 -> 1 (no game yet): a fresh game, turn 1, AXIS in the Movement
// phase.
void SetUpNewGame(Game& game) {
  game.dice.Seed(NewGameSeed(game));
  game.AlliedSupply = 0;
  game.Turn = 1;
  game.ActionIndex = kActionSelectUnit;
  game.SideToMove = kAxis;
  game.Phase = kPhaseMovement;
  game.NothingMovedYet = -1;
  for (int r = 0; r < game.ControlMap.Rows(); ++r)
    for (int c = 0; c < game.ControlMap.Columns(); ++c)
      if (game.TerrainMap.Inside(c, r) && game.TerrainMap(c, r) != kOcean)
        game.ControlMap(c, r) = kAxisControl;
  // The zones of the new position, not those a previous game left behind.
  RebuildStacks(game);
  BuildZoc(game, game.SideToMove);
  for (int n = 1; n <= game.UnitCount; ++n) {
    UnitRecord& u = game.Units[n];
    u.AttackState = kUnseen;
    if (UnitSide(game, n) != game.SideToMove) {
      u.MovesLeft = -1;
      continue;
    }
    int moves = u.Allowance();
    if (u.Column < 10) moves = static_cast<int>(Nearest(u.Allowance() / 2.0)) & 0xFF;
    u.MovesLeft = static_cast<int16_t>(moves);
    u.SetSavedMoves(u.MovesLeft);
    MarkStart(u);
    if (InEnemyZoc(game, u)) u.MovesLeft = MaxOf(u.MovesLeft - 2, 0);
  }
  game.SelectedUnit = 0;
}

// Phase 1 -> 2.
void StartMovement(Game& game) {
  for (int n = 1; n <= game.UnitCount; ++n) MarkStart(game.Units[n]);
  game.NothingMovedYet = -1;
  game.SelectedUnit = 0;
}

// Phase 2 -> 3, unless the player chooses to stay in the Movement phase;
// with no attack declared the Combat phase is skipped.
void StartCombat(Game& game, Player& player, EndPhase& a) {
  if (game.NothingMovedYet) {
    if (!a.proceedWithoutMoves)
      a.proceedWithoutMoves = player.ButtonDialog({" No units have Moved. Are you sure you",
                                                   " really want to go to the next Phase?", ""},
                                                  {"CANCEL ", "PROCEED"}) != 1;
    if (!*a.proceedWithoutMoves) {
      game.Phase = kPhaseMovement;
      return;
    }
  }
  int committed = 0;
  for (int n = 1; n <= game.UnitCount; ++n) {
    if (game.AttackOrders[n][1] > 0) ++committed;
    game.Units[n].MovesLeft = -1;
  }
  if (committed == 0) {
    player.MessageBox("No Attacks, Skipping |Combat Phase ", game.ShortMessageSeconds);
    AdvancePhase(game, player, a);
    return;
  }
  RevealDefenders(game);
  game.SelectedUnit = 0;
}

// True, with the warning, while attacks are still unresolved.
bool UnresolvedAttacks(const Game& game, Player& player) {
  const int committed = CountCommitted(game);
  if (committed == 0) return false;
  player.ButtonDialog({" Some Attacks are unresolved! ", " ",
                       std::to_string(committed) + " Units are ", "still committed to attacks",
                       "Returning to combat phase", ""},
                      {"  OK  "});
  return true;
}

// Phase 3 -> 4, unless attacks are still unresolved: then back to Combat.
void StartExploitation(Game& game, Player& player) {
  if (UnresolvedAttacks(game, player)) {
    game.Phase = kPhaseCombat;
    return;
  }
  RefreshMaps(game, player, 0);
  for (int n = 1; n <= game.UnitCount; ++n) {
    UnitRecord& u = game.Units[n];
    if (UnitSide(game, n) != game.SideToMove) {
      u.MovesLeft = -1;
      continue;
    }
    MarkStart(u);
    u.MovesLeft = ExploitationMoves(game, u);
    u.SetSavedMoves(u.MovesLeft);
  }
  game.SelectedUnit = 0;
}

void AskHotseat(Game& game, Player& player, EndPhase& a) {
  if (!a.hotseat)
    a.hotseat = player.ButtonDialog({" Turn on two player Hotseat mode?",
                                     "    (Blank screen in between) ", "          (Player Turns)", ""},
                                    {kHotseatOnButton, "  CANCEL  "}) == 1;
  game.Hotseat = *a.hotseat ? -1 : 0;
  player.HotseatSwitched();
}

// The rest of the turn change: the reinforcements that arrived, or on to
// the Movement phase.
void ArrivalsOfTheTurn(Game& game, Player& player, EndPhase& a) {
  const int available = CountArrived(game);
  if (available > 0) {
    ListArrivals(game);  // the panel's list, for the screen to show it
    player.ReinforcementsToPlace();
    player.MessageBox(NumText(available) + " reinforcements are available",
                      game.ShortMessageSeconds);
  } else {
    player.MessageBox("No reinforcements this turn", game.ShortMessageSeconds);
    AdvancePhase(game, player, a);
  }
  RefreshMaps(game, player, 0);
  UpdateAttackStates(game);
  SetTurnMoves(game);
}

// Phase 4 -> 5: the other player's turn begins in the Reinforcements phase
// (skipped when nothing has arrived).
void StartPlayerTurn(Game& game, Player& player, EndPhase& a) {
  game.Phase = kPhaseReinforcements;
  game.SideToMove = static_cast<int16_t>(game.SideToMove ^ 1);
  if (game.SideToMove == kAllied) {
    game.Turn = static_cast<int16_t>(game.Turn + 1);
    AlliedSupplyReport(game, player);
    game.NavyFireUsed = 0;
    // Only two people sharing the screen have a use for the blank screen.
    if (game.Turn == 2 && !game.PlayByEmail && player.TwoPeopleAtTheScreen())
      AskHotseat(game, player, a);
  }
  // By e-mail the turn file is written once the turn change is done.
  if (game.PlayByEmail) game.HandOverPending = true;
  if (game.Hotseat) player.HotseatScreen();
  // A new game or the end of the program replaces everything below: the
  // program acts on the choice, and a new game that could not start lets
  // the running game finish its turn change (FinishTurnChange).
  const VictoryChoice choice = VictoryCheck(game, player, a.victoryChoice);
  if (choice != VictoryChoice::kContinue) {
    game.EndOfGameChoice = choice == VictoryChoice::kNewGame ? 2 : 3;
    return;
  }
  ArrivalsOfTheTurn(game, player, a);
}

}  // namespace

void AdvancePhase(Game& game, Player& player, EndPhase& a) {
  game.Phase = static_cast<int16_t>(game.Phase + 1);
  game.ActionIndex = kActionSelectUnit;
  switch (game.Phase) {
    case kPhaseReinforcements: SetUpNewGame(game); break;
    case kPhaseMovement: StartMovement(game); break;
    case kPhaseCombat: StartCombat(game, player, a); break;
    case kPhaseExploitation: StartExploitation(game, player); break;
    case kPhaseTurnEnd: StartPlayerTurn(game, player, a); break;
    default: break;
  }
  // The zones follow the phase (the Evacuate hexes' cost) and the selection.
  BuildZoc(game, game.SideToMove);
}

void FinishTurnChange(Game& game, Player& player) {
  EndPhase answers;
  ArrivalsOfTheTurn(game, player, answers);
  BuildZoc(game, game.SideToMove);
}

void AdvancePhase(Game& game, Player& player) {
  EndPhase answers;
  AdvancePhase(game, player, answers);
}

ActionOutcome EndThePhase(Game& game, Player& player, EndPhase a) {
  if (a.victoryChoice && (*a.victoryChoice < 1 || *a.victoryChoice > 3))
    return Refused(a, "no such choice");
  // The Combat phase ends only with every declared attack resolved.
  if (game.Phase == kPhaseCombat && UnresolvedAttacks(game, player))
    return Refused(a, "Some Attacks are unresolved!");
  AdvancePhase(game, player, a);
  return Done(a);
}

}  // namespace ostrel
