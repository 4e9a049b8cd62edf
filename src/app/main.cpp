// ostrel: the command line, the choice of backend, and the wiring.
#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <memory>

#include "app/command_line.h"
#include "app/installed_places.h"
#include "app/program.h"
#include "app/self_play.h"
#include "scenario/state_dump.h"
#include "platform/headless_backend.h"
#include "platform/kit.h"
#include "platform/script_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "platform/user_folders.h"

namespace {

using namespace ostrel;

std::string Absolute(const std::string& path) {
  return path.empty() ? path : std::filesystem::absolute(path).string();
}

// The script is read (and refused with its line number) before anything runs.
std::unique_ptr<Backend> MakeScriptBackend(const CommandLine& cl, int* status) {
  std::string error;
  std::vector<ScriptStep> steps;
  if (!LoadScript(cl.script, std::filesystem::current_path().string(), &steps, &error)) {
    std::cerr << error << '\n';
    *status = 2;
    return nullptr;
  }
  return std::make_unique<ScriptBackend>(std::move(steps));
}

std::unique_ptr<Backend> MakeBackend(const CommandLine& cl, int* status) {
  if (cl.selfPlayGames > 0) return std::make_unique<HeadlessBackend>();
  if (!cl.script.empty()) return MakeScriptBackend(cl, status);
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

void WireScriptSteps(Backend& backend, Kit& kit, Game& game) {
  auto* script = dynamic_cast<ScriptBackend*>(&backend);
  if (!script) return;
  script->onShot = ([&kit](const std::string& path) {
    std::string error;
    if (!kit.SaveScreenBmp(path, &error)) std::cerr << error << '\n';
  });
  script->onDump = ([&game](const std::string& path) {
    std::string error;
    if (!WriteStateDump(game, path, &error)) std::cerr << error << '\n';
  });
}

constexpr int kDefaultAiDelayMs = 300;

// --ai: the switches in the GAME menu, and the sides the computer starts with.
void SetComputerSides(Game& game, const std::string& ai) {
  if (ai.empty()) return;
  game.ComputerMenu = true;
  game.ComputerPlays[kAxis] = ai == "axis" || ai == "both";
  game.ComputerPlays[kAllied] = ai == "allied" || ai == "both";
  UpdateViewingSide(game);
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
  int status = 0;
  std::unique_ptr<Backend> backend = MakeBackend(cl, &status);
  if (!backend) return status;
  if (!cl.dir.empty() && ::chdir(cl.dir.c_str()) != 0) {
    std::cerr << "ostrel: can not enter the folder " << cl.dir << '\n';
    return 1;
  }
  Kit kit(*backend);
  if (!cl.log.empty() && !kit.Log().Open(cl.log)) {
    std::cerr << "ostrel: can not open the log file " << cl.log << '\n';
    return 1;
  }
  Game game;
  game.FixedSeed = cl.seed;
  // A folder named on the command line is the only place searched.
  if (cl.dir.empty()) game.Places.InstalledScenarioDirs = InstalledScenarioDirs();
  game.Places.UserDir = UserDataFolderFromEnvironment("ostrel");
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
  SetComputerSides(game, cl.ai);
  WireScriptSteps(*backend, kit, game);
  const int delayMs = cl.aiDelayMs.value_or(cl.script.empty() ? kDefaultAiDelayMs : 0);
  return RunProgram(game, kit, delayMs, cl.aiKind);
}
