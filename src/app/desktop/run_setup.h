// The desktop run's steps around the game: the command line read and
// answered (--help, --version), the game's folders, the files it writes (the
// message log, the input recording, the game record) and the network game.
// Each step that fails says why on standard error and gives the exit status.
#pragma once

#include <fstream>
#include <memory>

#include "app/command_line.h"
#include "app/net_play.h"
#include "app/program.h"
#include "pbem/game_record.h"
#include "platform/kit.h"
#include "platform/recording_backend.h"
#include "platform/script_backend.h"
#include "state/game.h"

namespace ostrel {

// Reads the command line into *cl, its file names made absolute; false when
// the run ends here (a usage error, --help, --version) with *status its exit
// status.
bool ReadCommandLine(int argc, char** argv, CommandLine* cl, int* status);
// --dir: enters the folder; false when it can not.
bool EnterFolder(const CommandLine& cl);
// Where the scenario is searched (the --dir folder alone, else the current
// folder and the installed ones) and the player's data folder.
void SetPlaces(const CommandLine& cl, Game& game);
// --log: the message log appended to FILE.
bool OpenLog(const CommandLine& cl, Kit& kit);
// --record: every input the recorder takes written to *file, after the
// facts of this run.
bool StartRecording(const CommandLine& cl, const Game& game, RecordingBackend& recorder,
                    std::ofstream* file);
// --record-game: the game record, told of every action and of who the
// computer is (`screen`'s switches and level).
bool OpenGameRecord(const CommandLine& cl, const Game& game, const ScreenState& screen,
                    GameRecordWriter* record, ProgramHooks& hooks);
// --host, --join: the network game wired into the hooks (none otherwise); a
// script's network game goes on past its last step until the game ends.
std::unique_ptr<NetPlay> MakeNetPlay(const CommandLine& cl, ScriptBackend* script,
                                     ProgramHooks& hooks);

}  // namespace ostrel
