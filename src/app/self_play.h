// Headless self-play: games between two controllers ("ai", "pass",
// "random") on the scenario of the current folder, with no window, no
// script and no one to answer. One JSON line per game on `out`, then a
// summary line. Game i (from 0) is played with the seed seed + i.
#pragma once

#include <cstdint>
#include <ostream>

#include "app/self_play_game.h"
#include "platform/file_places.h"
#include "platform/kit.h"

namespace ostrel {

struct SelfPlayOptions {
  int games = 1;
  SelfPlaySides sides;
  uint32_t seed = 1;
  FilePlaces places;  // where the scenario is searched, as for a game in the window
};

// Exit status: 0, or 1 when the scenario cannot be read (the reason on
// standard error).
int RunSelfPlay(const SelfPlayOptions& options, Kit& kit, std::ostream& out);

}  // namespace ostrel
