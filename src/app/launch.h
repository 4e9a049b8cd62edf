// What a run takes from its command line, the same in the desktop program
// and in the page's: the pause after the computer's actions, the seed, the
// computer's sides, self-play, and play by e-mail wired into the program.
#pragma once

#include <memory>

#include "app/command_line.h"
#include "app/program.h"
#include "app/self_play.h"
#include "pbem/pbem.h"

namespace ostrel {

// --ai-delay; else 300 ms, none under a script.
int AiDelayMs(const CommandLine& cl);
// --seed, else one drawn from the time of day.
void SeedFromCommandLine(const CommandLine& cl, Game& game);
// --ai and --ai-level: the sides the computer starts with, and its level.
void SetComputerSides(const CommandLine& cl, ScreenState& screen);
// --selfplay N with --axis, --allied, --turns and --seed.
SelfPlayOptions SelfPlayOptionsOf(const CommandLine& cl, const FilePlaces& places);
// --pbem [FILE]: a new game, or the opponent's turn file, checked against
// the turn files of the game folder. The folders are found first: an
// installed game keeps its turn files in the player's data folder. False
// with the message on standard error; true with none made when the scenario
// is missing (start-up says so).
bool MakePbem(const CommandLine& cl, Game& game, ScreenState& screen,
              std::unique_ptr<Pbem>* out);
// The e-mail game's hand-over, its opponent's turn played again in place
// of the credits, and its turn file told of every action.
void WirePbem(Pbem& pbem, int pauseMs, ProgramHooks& hooks);

}  // namespace ostrel
