// The per-unit steps of the phase changes: start marks, zones of control,
// movement and exploitation points, attack counts and arrivals.
#pragma once

#include <cstdint>

#include "state/game.h"

namespace ostrel {

// StartHex = the unit's hex, UndoFlag = "Y".
void MarkStart(UnitRecord& u);
// The unit stands on the map in a hex of ZocMap that is not 0.
bool InEnemyZoc(const Game& game, const UnitRecord& u);
// Units committed to an attack (AttackOrders [n, 1] > 0).
int CountCommitted(const Game& game);
// Every unit standing on a committed unit's target becomes engaged.
void RevealDefenders(Game& game);
// The exploitation points of a phasing unit from its MovesLeft.
int16_t ExploitationMoves(const Game& game, const UnitRecord& u);
// Reinforcements of the phasing side that may enter this turn.
int CountArrived(const Game& game);
// Movement points of the player turn that begins.
void SetTurnMoves(Game& game);

}  // namespace ostrel
