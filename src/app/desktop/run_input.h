// The input of a desktop run: a script (--script) or a recording (--replay),
// read (and refused with its line number) before anything runs. A recording
// brings the seed and the computer's sides it was made with, and replays
// only into the game it was made in.
#pragma once

#include <string>
#include <vector>

#include "app/command_line.h"
#include "pbem/recording_facts.h"
#include "platform/script_parser.h"
#include "state/game.h"

namespace ostrel {

struct RunInput {
  std::string file;
  std::vector<ScriptStep> steps;
  bool recording = false;
  RecordingFacts facts;
};

// Reads the --script or --replay file, if one is named; false with the
// message on standard error and the exit status in *status.
bool ReadRunInput(const CommandLine& cl, RunInput* input, int* status);
// This run's facts: the version, the seed, the computer's sides, the
// scenario's checksums.
RecordingFacts FactsHere(const Game& game, const CommandLine& cl);
// The seed of the dice and the computer's sides: a recording's own, else
// --seed or the time of day, and --ai. False (with the message) when the
// command line asks for others than the recording's.
bool ChooseSeed(CommandLine& cl, const RunInput& input, Game& game);
// A recording replays only into the game it was made in: false (with the
// message) when this one differs.
bool CheckRecording(const RunInput& input, const Game& game, const CommandLine& cl);

}  // namespace ostrel
