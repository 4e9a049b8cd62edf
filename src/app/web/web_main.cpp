// ostrel in a web page: the page's backend, the scenario packed with the
// page in /game/ostrel, the player's files (saved game, palette, turn files) in
// /persist, which the page keeps in the browser's storage. The page passes
// the options of its address as the command line (--ai, --ai-delay,
// --ai-level, --seed, --pbem [FILE]; --selfplay N with --axis, --allied
// and --turns for the page's benchmark).
#include <emscripten.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>

#include "app/launch.h"
#include "platform/headless_backend.h"
#include "platform/kit.h"
#include "platform/program_exit.h"
#include "platform/web/web_backend.h"
#include "scenario/state_dump.h"
#include "view/map_redraw.h"

// The running game and its screen, whose address the page keeps.
struct WebGame {
  ostrel::Game game;
  ostrel::ScreenState screen;
};

EM_JS(void, ostrel_page_started, (const void* game, const void* kit), {
  Module.ostrel.started(game, kit);
});
EM_JS(void, ostrel_page_ended, (int status), { Module.ostrel.ended(status); });

// The test hook of the page: the state dump of the running game, as JSON
// (the caller frees it).
extern "C" EMSCRIPTEN_KEEPALIVE char* ostrel_web_state(const void* running) {
  const WebGame& web = *static_cast<const WebGame*>(running);
  const std::string text = ostrel::StateDump(web.game, web.screen).dump();
  char* out = static_cast<char*>(std::malloc(text.size() + 1));
  if (out) std::memcpy(out, text.c_str(), text.size() + 1);
  return out;
}

// The page benchmark's hook: `count` full redraws of the running game's
// screen, each shown on the canvas (the hex numbers switched on and off in
// turn, so that each shows a changed page); milliseconds each.
extern "C" EMSCRIPTEN_KEEPALIVE double ostrel_web_time_redraw(void* running, void* kit, int count) {
  auto& web = *static_cast<WebGame*>(running);
  ostrel::ScreenState& v = web.screen;
  const int16_t numbers = v.ShowHexNumbers;
  const double start = emscripten_get_now();
  for (int i = 0; i < count; ++i) {
    v.ShowHexNumbers = int16_t(i % 2 ? 0 : -1);
    ostrel::MapRedraw(web.game, v, *static_cast<ostrel::Kit*>(kit));
  }
  const double each = count > 0 ? (emscripten_get_now() - start) / count : 0;
  v.ShowHexNumbers = numbers;
  ostrel::MapRedraw(web.game, v, *static_cast<ostrel::Kit*>(kit));
  return each;
}

// The program, catching how it ends (the one function of the browser build
// that catches exceptions: cmake/web.cmake names it, as catching everywhere
// would make every call of the game slow).
extern "C" int ostrel_web_run(WebGame& running, ostrel::Kit& kit, int aiDelayMs,
                              const std::string& aiKind, const ostrel::ProgramHooks& hooks) {
  try {
    return ostrel::RunProgram(running.game, running.screen, kit, aiDelayMs, aiKind, hooks);
  } catch (const ostrel::ProgramExit& exit) {
    return exit.status;
  }
}

namespace {

using namespace ostrel;

constexpr const char* kScenarioDir = "/game/ostrel";
constexpr const char* kPlayerDir = "/persist";

int Run(int argc, char** argv) {
  CommandLine cl;
  std::string error;
  if (!ParseCommandLine(argc, argv, &cl, &error)) {
    std::cerr << "ostrel: " << error << '\n';
    return 2;
  }
  WebGame running;
  Game& game = running.game;
  ScreenState& screen = running.screen;
  game.Places.InstalledScenarioDirs = {kScenarioDir};
  game.Places.UserDir = kPlayerDir;
  SeedFromCommandLine(cl, game);
  if (cl.selfPlayGames > 0) {
    // The page's benchmark against the desktop's --selfplay.
    HeadlessBackend headless;
    Kit kit(headless);
    return RunSelfPlay(SelfPlayOptionsOf(cl, game.Places), kit, std::cout);
  }
  WebBackend web;
  std::unique_ptr<Pbem> pbem;
  if (cl.pbem && !MakePbem(cl, game, screen, &pbem)) return 1;
  Kit kit(web);
  SetComputerSides(cl, screen);
  ProgramHooks hooks;
  const int aiDelayMs = AiDelayMs(cl);
  if (pbem) WirePbem(*pbem, aiDelayMs, hooks);
  ostrel_page_started(&running, &kit);
  return ostrel_web_run(running, kit, aiDelayMs, cl.aiKind, hooks);
}

}  // namespace

int main(int argc, char** argv) {
  const int status = Run(argc, argv);
  ostrel_page_ended(status);
  return status;
}
