/*
 * Takes a desktop run from its command line to a wired program, in steps that return false, or
 * null for no network game, so that the caller can stop or go on. The order counts: the file names
 * are made absolute before EnterFolder changes the working directory, the seed is chosen before
 * StartRecording writes the run's facts, and OpenGameRecord sets its observer before MakeNetPlay
 * wraps it. An option left empty makes its step succeed without doing anything.
 */
#include "app/desktop/run_setup.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>

#include "app/desktop/backends.h"
#include "app/desktop/run_input.h"
#include "app/installed_places.h"
#include "app/launch.h"
#include "platform/user_folders.h"

namespace ostrel {
namespace {

// An empty name stays empty, because the later steps take it to mean that the option was not
// given.
std::string Absolute(const std::string& path) {
  return path.empty() ? path : std::filesystem::absolute(path).string();
}

}  // namespace

bool ReadCommandLine(int argc, char** argv, CommandLine* cl, int* status) {
  std::string error;
  if (!ParseCommandLine(argc, argv, cl, &error)) {
    std::cerr << "ostrel: " << error << '\n' << UsageText();
    *status = 2;
    return false;
  }
  if (cl->help) {
    std::cout << UsageText();
    *status = 0;
    return false;
  }
  if (cl->version) {
    std::cout << "ostrel " OSTREL_VERSION "\n";
    *status = 0;
    return false;
  }
  // Started in /home/a with --dir /games and --record x.rec, the recording goes to /home/a/x.rec;
  // resolved after EnterFolder it would land in /games.
  cl->log = Absolute(cl->log);
  cl->record = Absolute(cl->record);
  cl->pbemFile = Absolute(cl->pbemFile);
  cl->recordGame = Absolute(cl->recordGame);
  cl->playRecord = Absolute(cl->playRecord);
  return true;
}

bool EnterFolder(const CommandLine& cl) {
  if (cl.dir.empty() || ::chdir(cl.dir.c_str()) == 0) return true;
  std::cerr << "ostrel: can not enter the folder " << cl.dir << '\n';
  return false;
}

void SetPlaces(const CommandLine& cl, Game& game) {
  // A folder named on the command line is the only place searched.
  if (cl.dir.empty()) game.Places.InstalledScenarioDirs = InstalledScenarioDirs();
  game.Places.UserDir = UserDataFolderFromEnvironment("ostrel");
}

bool OpenLog(const CommandLine& cl, Kit& kit) {
  if (cl.log.empty() || kit.Log().Open(cl.log)) return true;
  std::cerr << "ostrel: can not open the log file " << cl.log << '\n';
  return false;
}

bool StartRecording(const CommandLine& cl, const Game& game, RecordingBackend& recorder,
                    std::ofstream* file) {
  if (cl.record.empty()) return true;
  // An earlier recording of the same name is emptied here, before the header is written.
  file->open(cl.record, std::ios::binary | std::ios::trunc);
  if (!*file) {
    std::cerr << "ostrel: can not write the recording " << cl.record << '\n';
    return false;
  }
  *file << RecordingHeader(FactsHere(game, cl));
  // The recorder gets the stream only after the header, so that the facts stand ahead of the first
  // input.
  recorder.Begin(file);
  return true;
}

bool OpenGameRecord(const CommandLine& cl, const Game& game, const ScreenState& screen,
                    GameRecordWriter* record, ProgramHooks& hooks) {
  if (cl.recordGame.empty()) return true;
  if (!record->Open(cl.recordGame, game)) {
    std::cerr << "ostrel: can not write the game record " << cl.recordGame << '\n';
    return false;
  }
  // The screen is captured by reference and read at each call, so the facts follow later changes
  // of sides or level; the screen must outlive the record's use of this function. The kind is
  // copied, as it stays the same for the run.
  record->TellComputer([&screen, kind = cl.aiKind] {
    ComputerFacts facts;
    // Only the kind "ai" has the screen's level; another kind's own name is given as the level.
    facts.level = kind == "ai" ? screen.ComputerLevel : kind;
    const bool axis = screen.ComputerPlays[kAxis] != 0, allied = screen.ComputerPlays[kAllied] != 0;
    facts.sides = axis && allied ? "both" : axis ? "axis" : allied ? "allied" : "none";
    return facts;
  });
  hooks.observer = record;
  return true;
}

std::unique_ptr<NetPlay> MakeNetPlay(const CommandLine& cl, ScriptBackend* script,
                                     ProgramHooks& hooks) {
  if (!cl.Networked()) return nullptr;
  auto net = std::make_unique<NetPlay>(cl, AiDelayMs(cl));
  net->Wire(hooks);
  // Both functions hold a bare pointer to the network game, so the caller must keep the returned
  // object alive as long as the script runs. The script is held back until the two sides are
  // connected.
  if (script) {
    KeepScriptGoing(*script, [n = net.get()] { return n->Running(); });
    script->hold = [n = net.get()] { return !n->UnderWay(); };
  }
  return net;
}

}  // namespace ostrel
