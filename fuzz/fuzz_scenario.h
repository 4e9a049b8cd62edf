// Fuzz helpers for the scenario readers: a game whose ScenarioBase points
// into the fuzz folder, a kit whose backend answers every wait with Enter,
// and a player that records nothing.
#pragma once

#include "state/game.h"
#include "state/screen_state.h"
#include "fuzz/fuzz_file.h"
#include "support/kit_fixture.h"
#include "support/scripted_player.h"

namespace ostrel::fuzz {

struct ScenarioFuzz {
  test::TestBackend backend;
  Kit kit{backend};
  test::ScriptedPlayer player;
  Game game;
  ScreenState screen;
  ScenarioFuzz() {
    backend.onPump = [](InputState& in) { in.keys.assign(1, KeyPress{13, 28}); };
    game.ScenarioBase = (FuzzDir() / "f").string();
    FillStartupNames(game);
  }
};

}  // namespace ostrel::fuzz
