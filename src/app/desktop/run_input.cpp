/*
 * Reads a script or recording and makes a replay start from the conditions it was recorded under.
 * ReadRunInput loads the steps and facts, ChooseSeed copies the recorded seed and computer
 * settings into the game and the command line, and CheckRecording then compares the facts. That
 * order matters, because FactsHere builds its side of the comparison from what ChooseSeed has set.
 */
#include "app/desktop/run_input.h"

#include <filesystem>
#include <iostream>

#include "app/launch.h"
#include "app/startup.h"
#include "platform/bounded_file.h"

namespace ostrel {
namespace {

bool ReadInput(const std::string& file, bool mustBeRecording, RunInput* input, int* status) {
  input->file = file;
  std::string text, error;
  if (!ReadBoundedFile(file, kMaxScriptBytes, &text, &error)) {
    std::cerr << file << ": the script " << error << '\n';
    *status = 2;
    return false;
  }
  if (!ParseScript(text, file, std::filesystem::current_path().string(), &input->steps,
                   &error)) {
    std::cerr << error << '\n';
    *status = 2;
    return false;
  }
  input->recording = IsRecording(text);
  // A plain script may lack the recording facts; a --replay file goes on and fails below without
  // them.
  if (!input->recording && !mustBeRecording) return true;
  if (!ReadRecordingFacts(text, &input->facts, &error)) {
    std::cerr << "ostrel: " << file << " is not a recording: " << error << '\n';
    *status = 2;
    return false;
  }
  return true;
}

}  // namespace

bool ReadRunInput(const CommandLine& cl, RunInput* input, int* status) {
  const std::string file = cl.script.empty() ? cl.replay : cl.script;
  return file.empty() || ReadInput(file, !cl.replay.empty(), input, status);
}

RecordingFacts FactsHere(const Game& game, const CommandLine& cl) {
  RecordingFacts facts;
  facts.version = OSTREL_VERSION;
  facts.ai = cl.ai.empty() ? "none" : cl.ai;
  facts.aiKind = cl.aiKind;
  facts.aiLevel = cl.aiLevel;
  facts.aiDelayMs = AiDelayMs(cl);
  facts.seedGiven = game.FixedSeed.has_value();
  facts.seed = game.FixedSeed ? *game.FixedSeed : game.DrawnSeed.value_or(0);
  // The search runs on a scratch Game with the same places, since `game` is const. If no scenario
  // is found, the checksums are left as they started.
  Game probe;
  probe.Places = game.Places;
  std::string error;
  if (FindScenario(probe, &error)) ReadScenarioChecksums(probe, &facts);
  return facts;
}

bool ChooseSeed(CommandLine& cl, const RunInput& input, Game& game) {
  if (!input.recording) {
    SeedFromCommandLine(cl, game);
    return true;
  }
  if (cl.seed && *cl.seed != input.facts.seed) {
    std::cerr << "ostrel: " << input.file << " was recorded with seed " << input.facts.seed
              << "; it is replayed with that seed, not " << *cl.seed << '\n';
    return false;
  }
  const std::string ai = cl.ai.empty() ? "none" : cl.ai;
  // An --ai that was not typed is no conflict; a typed none is compared like the other values.
  if (!cl.ai.empty() && ai != input.facts.ai) {
    std::cerr << "ostrel: " << input.file << " was recorded with --ai " << input.facts.ai
              << "; it is replayed with that, not " << ai << '\n';
    return false;
  }
  // Back to the empty string of an absent --ai, which FactsHere turns into none again.
  cl.ai = input.facts.ai == "none" ? "" : input.facts.ai;
  cl.aiKind = input.facts.aiKind;
  cl.aiLevel = input.facts.aiLevel;
  cl.aiDelayMs = input.facts.aiDelayMs;
  // Keeps a seed that was given apart from one that was drawn, so seedGiven comes out the same in
  // FactsHere.
  if (input.facts.seedGiven)
    game.FixedSeed = input.facts.seed;
  else
    game.DrawnSeed = input.facts.seed;
  return true;
}

bool CheckRecording(const RunInput& input, const Game& game, const CommandLine& cl) {
  if (!input.recording) return true;
  const RecordingFacts here = FactsHere(game, cl);
  const std::string differs = FactsDiffer(input.facts, here);
  if (!differs.empty()) {
    std::cerr << "ostrel: " << input.file << " is not replayed: " << differs << '\n';
    return false;
  }
  // A different saved game matters just if the recording loads it, so this is a note and the
  // replay goes on.
  if (input.facts.savedGame != here.savedGame)
    std::cerr << "ostrel: note: the saved game here is not the one present when " << input.file
              << " was recorded; a load in it loads a different game\n";
  return true;
}

}  // namespace ostrel
