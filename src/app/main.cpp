// ostrel: the command line, the choice of backend, and the wiring.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/command_line.h"
#include "app/installed_places.h"
#include "app/play_record.h"
#include "pbem/game_record.h"
#include "app/net_play.h"
#include "pbem/pbem.h"
#include "app/program.h"
#include "pbem/recording_facts.h"
#include "app/self_play.h"
#include "app/startup.h"
#include "scenario/state_dump.h"
#include "platform/bounded_file.h"
#include "platform/headless_backend.h"
#include "platform/kit.h"
#include "platform/recording_backend.h"
#include "platform/replay_backend.h"
#include "platform/script_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/user_folders.h"

namespace {

using namespace ostrel;

std::string Absolute(const std::string& path) {
  return path.empty() ? path : std::filesystem::absolute(path).string();
}

// A script or a recording, read (and refused with its line number) before
// anything runs.
struct Input {
  std::string file;
  std::vector<ScriptStep> steps;
  bool recording = false;
  RecordingFacts facts;
};

bool ReadInput(const std::string& file, bool mustBeRecording, Input* input, int* status) {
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
  if (!input->recording && !mustBeRecording) return true;
  if (!ReadRecordingFacts(text, &input->facts, &error)) {
    std::cerr << "ostrel: " << file << " is not a recording: " << error << '\n';
    *status = 2;
    return false;
  }
  return true;
}

std::unique_ptr<SdlBackend> OpenWindow(const CommandLine& cl, int* status) {
  std::string error;
  SdlOptions options;
  options.scale = cl.scale;
  options.fullscreen = cl.fullscreen;
  auto window = SdlBackend::Open(options, &error);
  if (!window) {
    std::cerr << error << '\n';
    *status = 1;
  }
  return window;
}

// The backends of this run: the window, the script, or a replay of a
// recording in the window; `input` is the backend the kit's input comes from.
struct Backends {
  std::unique_ptr<SdlBackend> window;
  std::unique_ptr<ScriptBackend> script;
  std::unique_ptr<ReplayBackend> replay;
  std::unique_ptr<HeadlessBackend> headless;
  Backend* input = nullptr;
};

bool MakeBackends(const CommandLine& cl, Input& input, Backends* b, int* status) {
  if (cl.selfPlayGames > 0 || !cl.playRecord.empty()) {
    b->headless = std::make_unique<HeadlessBackend>();
    b->input = b->headless.get();
    return true;
  }
  if (!cl.script.empty()) {
    b->script = std::make_unique<ScriptBackend>(std::move(input.steps));
    b->input = b->script.get();
    return true;
  }
  b->window = OpenWindow(cl, status);
  if (!b->window) return false;
  b->input = b->window.get();
  if (cl.replay.empty()) return true;
  b->replay = std::make_unique<ReplayBackend>(*b->window, std::move(input.steps));
  SdlBackend* window = b->window.get();
  b->replay->onNote = [window](const std::string& note) { window->SetTitleNote(note); };
  b->replay->Announce();
  b->input = b->replay.get();
  return true;
}

void WireScriptSteps(ScriptBackend* script, Kit& kit, const Game& game,
                     const ScreenState& screen) {
  if (!script) return;
  script->onShot = ([&kit](const std::string& path) {
    std::string error;
    if (!kit.SaveScreenBmp(path, &error)) std::cerr << error << '\n';
  });
  script->onDump = ([&game, &screen](const std::string& path) {
    std::string error;
    if (!WriteStateDump(game, screen, path, &error)) std::cerr << error << '\n';
  });
}

constexpr int kDefaultAiDelayMs = 300;

// --ai: the sides the computer starts with.
void SetComputerSides(ScreenState& screen, const std::string& ai) {
  if (ai.empty()) return;
  screen.ComputerPlays[kAxis] = ai == "axis" || ai == "both";
  screen.ComputerPlays[kAllied] = ai == "allied" || ai == "both";
  UpdateViewingSide(screen);
}

// The pause after each computer action: none under a script unless asked.
int AiDelayMs(const CommandLine& cl) {
  return cl.aiDelayMs.value_or(cl.script.empty() ? kDefaultAiDelayMs : 0);
}

// This run's facts: the version, the seed, the computer's sides, the
// scenario's checksums.
RecordingFacts FactsHere(const Game& game, const CommandLine& cl) {
  RecordingFacts facts;
  facts.version = OSTREL_VERSION;
  facts.ai = cl.ai.empty() ? "none" : cl.ai;
  facts.aiKind = cl.aiKind;
  facts.aiLevel = cl.aiLevel;
  facts.aiDelayMs = AiDelayMs(cl);
  facts.seedGiven = game.FixedSeed.has_value();
  facts.seed = game.FixedSeed ? *game.FixedSeed : game.DrawnSeed.value_or(0);
  Game probe;
  probe.Places = game.Places;
  std::string error;
  if (FindScenario(probe, &error)) ReadScenarioChecksums(probe, &facts);
  return facts;
}

// The seed of the dice and the computer's sides: a recording's own, else
// --seed or the time of day, and --ai.
bool ChooseSeed(CommandLine& cl, const Input& input, Game& game) {
  if (!input.recording) {
    game.FixedSeed = cl.seed;
    if (!cl.seed) game.DrawnSeed = TimeOfDaySeed();
    return true;
  }
  if (cl.seed && *cl.seed != input.facts.seed) {
    std::cerr << "ostrel: " << input.file << " was recorded with seed " << input.facts.seed
              << "; it is replayed with that seed, not " << *cl.seed << '\n';
    return false;
  }
  const std::string ai = cl.ai.empty() ? "none" : cl.ai;
  if (!cl.ai.empty() && ai != input.facts.ai) {
    std::cerr << "ostrel: " << input.file << " was recorded with --ai " << input.facts.ai
              << "; it is replayed with that, not " << ai << '\n';
    return false;
  }
  cl.ai = input.facts.ai == "none" ? "" : input.facts.ai;
  cl.aiKind = input.facts.aiKind;
  cl.aiLevel = input.facts.aiLevel;
  cl.aiDelayMs = input.facts.aiDelayMs;
  if (input.facts.seedGiven)
    game.FixedSeed = input.facts.seed;
  else
    game.DrawnSeed = input.facts.seed;
  return true;
}

// A recording replays only into the game it was made in.
bool CheckRecording(const Input& input, const Game& game, const CommandLine& cl) {
  if (!input.recording) return true;
  const RecordingFacts here = FactsHere(game, cl);
  const std::string differs = FactsDiffer(input.facts, here);
  if (!differs.empty()) {
    std::cerr << "ostrel: " << input.file << " is not replayed: " << differs << '\n';
    return false;
  }
  if (input.facts.savedGame != here.savedGame)
    std::cerr << "ostrel: note: the saved game here is not the one present when " << input.file
              << " was recorded; a load in it loads a different game\n";
  return true;
}

// Play by e-mail: a new game, or the opponent's turn file, checked against
// the turn files of the game folder. The folders are found first: an
// installed game keeps its turn files in the player's data folder.
bool MakePbem(const CommandLine& cl, Game& game, ScreenState& screen,
              std::unique_ptr<Pbem>* out) {
  std::string error;
  Game probe;
  probe.Places = game.Places;
  if (!FindScenario(probe, &error)) return true;  // start-up says what is missing
  game.Places = probe.Places;
  *out = cl.pbemFile.empty() ? Pbem::NewGame(game, screen, &error)
                             : Pbem::FromFile(cl.pbemFile, game, screen, &error);
  if (!*out) {
    std::cerr << "ostrel: " << error << "; nothing was changed\n";
    return false;
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  CommandLine cl;
  std::string error;
  if (!ParseCommandLine(argc, argv, &cl, &error)) {
    std::cerr << "ostrel: " << error << '\n' << UsageText();
    return 2;
  }
  if (cl.help) {
    std::cout << UsageText();
    return 0;
  }
  if (cl.version) {
    std::cout << "ostrel " OSTREL_VERSION "\n";
    return 0;
  }
  cl.log = Absolute(cl.log);
  cl.record = Absolute(cl.record);
  cl.pbemFile = Absolute(cl.pbemFile);
  cl.recordGame = Absolute(cl.recordGame);
  cl.playRecord = Absolute(cl.playRecord);
  int status = 0;
  Input input;
  const std::string inputFile = cl.script.empty() ? cl.replay : cl.script;
  if (!inputFile.empty() && !ReadInput(inputFile, !cl.replay.empty(), &input, &status))
    return status;
  Backends backends;
  if (!MakeBackends(cl, input, &backends, &status)) return status;
  if (!cl.dir.empty() && ::chdir(cl.dir.c_str()) != 0) {
    std::cerr << "ostrel: can not enter the folder " << cl.dir << '\n';
    return 1;
  }
  Game game;
  ScreenState screen;
  // A folder named on the command line is the only place searched.
  if (cl.dir.empty()) game.Places.InstalledScenarioDirs = InstalledScenarioDirs();
  game.Places.UserDir = UserDataFolderFromEnvironment("ostrel");
  if (!ChooseSeed(cl, input, game)) return 2;
  if (!CheckRecording(input, game, cl)) return 1;
  std::unique_ptr<Pbem> pbem;
  if (cl.pbem && !MakePbem(cl, game, screen, &pbem)) return 1;
  RecordingBackend recorder(*backends.input);
  Kit kit(recorder);
  if (!cl.log.empty() && !kit.Log().Open(cl.log)) {
    std::cerr << "ostrel: can not open the log file " << cl.log << '\n';
    return 1;
  }
  if (!cl.playRecord.empty()) return PlayGameRecord(cl.playRecord, game.Places, kit, std::cout);
  if (cl.selfPlayGames > 0) {
    SelfPlayOptions options;
    options.games = cl.selfPlayGames;
    options.sides.axis = cl.axis;
    options.sides.allied = cl.allied;
    options.sides.turns = cl.turns;
    options.seed = cl.seed.value_or(1);
    options.places = game.Places;
    return RunSelfPlay(options, kit, std::cout);
  }
  SetComputerSides(screen, cl.ai);
  screen.ComputerLevel = cl.aiLevel;
  std::ofstream recording;
  if (!cl.record.empty()) {
    recording.open(cl.record, std::ios::binary | std::ios::trunc);
    if (!recording) {
      std::cerr << "ostrel: can not write the recording " << cl.record << '\n';
      return 1;
    }
    recording << RecordingHeader(FactsHere(game, cl));
    recorder.Begin(&recording);
  }
  WireScriptSteps(backends.script.get(), kit, game, screen);
  ProgramHooks hooks;
  GameRecordWriter gameRecord;
  if (!cl.recordGame.empty()) {
    if (!gameRecord.Open(cl.recordGame, game)) {
      std::cerr << "ostrel: can not write the game record " << cl.recordGame << '\n';
      return 1;
    }
    hooks.observer = &gameRecord;
  }
  std::unique_ptr<NetPlay> net;
  if (cl.Networked()) {
    net = std::make_unique<NetPlay>(cl, AiDelayMs(cl));
    net->Wire(hooks);
    if (ScriptBackend* script = backends.script.get()) {
      // A script's network game goes on past its last step until it ends,
      // Enter answering what the screen asks meanwhile (the score report).
      script->onEnd = [script, &net] {
        if (!net->Running()) return false;
        ScriptStep enter;
        enter.kind = ScriptStep::kKey;
        ScriptKeyByName("Enter", &enter.key);
        ScriptStep wait;
        wait.kind = ScriptStep::kWait;
        wait.seconds = 0.05;
        script->Append({enter, wait});
        return true;
      };
    }
  }
  hooks.computerThinksApart = cl.script.empty() && cl.replay.empty();
  if (pbem) {
    Pbem::Hooks pbemHooks = pbem->Wire(AiDelayMs(cl));
    hooks.afterPass = std::move(pbemHooks.afterPass);
    hooks.startGame = std::move(pbemHooks.startGame);
    hooks.observer = pbem.get();
    hooks.othersTurn = [p = pbem.get()] { return p->Replaying(); };
  } else if (ReplayBackend* replay = backends.replay.get()) {
    hooks.quitGoesLive = [replay] { return replay->TakeOverQuit(); };
  }
  status = RunProgram(game, screen, kit, AiDelayMs(cl), cl.aiKind, hooks);
  gameRecord.Finish(game);
  recorder.Finish();
  return status;
}
