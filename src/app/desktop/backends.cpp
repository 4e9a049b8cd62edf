/*
 * Chooses where a desktop run gets its input and connects the hooks of a replay or a script to the
 * screen, the title and the state dump. MakeBackends comes first, as the wiring works on the
 * backends it made; Backends owns them, while its `input` merely points at the one in use.
 */
#include "app/desktop/backends.h"

#include <iostream>
#include <string>

#include "scenario/state_dump.h"
#include "view/playback_line.h"

namespace ostrel {
namespace {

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

}  // namespace

bool MakeBackends(const CommandLine& cl, RunInput& input, Backends* b, int* status) {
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
  // The replay works on the open window, so both are kept and `input` moves from the window to the
  // replay.
  b->replay = std::make_unique<ReplayBackend>(*b->window, std::move(input.steps));
  b->input = b->replay.get();
  return true;
}

void WireReplayNote(Backends& b, Kit& kit, ScreenState& screen) {
  if (!b.replay) return;
  SdlBackend* window = b.window.get();
  b.replay->onNote = [window, &kit, &screen](const std::string& note) {
    window->SetTitleNote(note);
    ShowPlaybackNote(screen, kit, note);
  };
  // Comes after onNote is set, so that the hook is in place for the announcement.
  b.replay->Announce();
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

void KeepScriptGoing(ScriptBackend& script, std::function<bool()> running) {
  // Each time the steps run out while `running` holds, one Enter and a wait of 0.05 seconds are
  // added, which paces the repeats. The hook keeps a reference to the script it is stored in.
  script.onEnd = [&script, running = std::move(running)] {
    if (!running()) return false;
    ScriptStep enter;
    enter.kind = ScriptStep::kKey;
    ScriptKeyByName("Enter", &enter.key);
    ScriptStep wait;
    wait.kind = ScriptStep::kWait;
    wait.seconds = 0.05;
    script.Append({enter, wait});
    return true;
  };
}

}  // namespace ostrel
