// Headless self-play: games between two controllers ("ai", "pass",
// "random") on the scenario of the current folder, with no window, no
// script and no one to answer. One JSON line per game on `out`, then a
// summary line. Game i (from 0) is played with the seed seed + i.
#pragma once

#include <cstdint>
#include <ostream>
#include <string>

#include "platform/file_places.h"
#include "platform/kit.h"

namespace ostrel {

struct SelfPlayOptions {
  int games = 1;
  std::string axis = "ai", allied = "ai";
  uint32_t seed = 1;
  int turns = 30;  // a game still going when this turn is over stops unfinished
  FilePlaces places;  // where the scenario is searched, as for a game in the window
};

// Exit status: 0, or 1 when the scenario cannot be read (the reason on
// standard error).
int RunSelfPlay(const SelfPlayOptions& options, Kit& kit, std::ostream& out);

}  // namespace ostrel
