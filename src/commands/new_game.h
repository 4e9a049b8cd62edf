// A new game on the scenario already loaded: the unit list read again, the
// control of the land reset, the first phase set up and the map drawn.
#pragma once

#include "commands/session.h"

namespace ostrel {

void NewGame(Session& session);
// The end-of-game choice a turn change left (Game::EndOfGameChoice), acted
// on: QUIT ends the program, NEW GAME starts one (and when it cannot start,
// the running game finishes its turn change). Nothing without a choice, and
// nothing by e-mail (the turn file hands the end over).
void ActOnEndOfGame(Session& session);

}  // namespace ostrel
