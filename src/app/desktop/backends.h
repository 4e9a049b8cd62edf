// The backends of a desktop run: the window, the script, a replay of a
// recording in the window, or none (headless self-play and game records).
#pragma once

#include <functional>
#include <memory>

#include "app/command_line.h"
#include "app/desktop/run_input.h"
#include "platform/headless_backend.h"
#include "platform/kit.h"
#include "platform/replay_backend.h"
#include "platform/script_backend.h"
#include "platform/sdl/sdl_backend.h"
#include "state/game.h"
#include "state/screen_state.h"

namespace ostrel {

// `input` is the backend the kit's input comes from.
struct Backends {
  std::unique_ptr<SdlBackend> window;
  std::unique_ptr<ScriptBackend> script;
  std::unique_ptr<ReplayBackend> replay;
  std::unique_ptr<HeadlessBackend> headless;
  Backend* input = nullptr;
};

// Makes the backends the command line asks for; the script's or the
// recording's steps are taken from `input`. False with the message on
// standard error and the exit status in *status (the window did not open).
bool MakeBackends(const CommandLine& cl, RunInput& input, Backends* b, int* status);
// A replay's speed and pause, in the window's title and on the line under
// the map (shown at once: they change while the program waits for input).
void WireReplayNote(Backends& b, Kit& kit, ScreenState& screen);
// A script's `shot` and `dump` steps: the kit's screen and the state dump.
void WireScriptSteps(ScriptBackend* script, Kit& kit, const Game& game,
                     const ScreenState& screen);
// A script's network game goes on past its last step while `running`, Enter
// answering what the screen asks meanwhile (the score report).
void KeepScriptGoing(ScriptBackend& script, std::function<bool()> running);

}  // namespace ostrel
