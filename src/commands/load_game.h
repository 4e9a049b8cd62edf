// The LOAD command: the saved game read into the running one, then what
// follows from it brought up to date.
#pragma once

#include "state/game.h"
#include "state/player.h"
#include "state/screen_state.h"

namespace ostrel {

// LoadGame, then the menus rebuilt with the loaded switches and the derived
// layers refreshed. False (nothing changed) when no game was loaded.
bool LoadGameAndRefresh(Game& game, ScreenState& screen, Player& player);

}  // namespace ostrel
