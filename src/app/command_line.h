// The program's command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace ostrel {

struct CommandLine {
  bool help = false;
  bool version = false;
  std::string dir;     // --dir: run in this folder
  std::string script;  // --script: no window, input from this file
  std::string log;     // --log: append the message log here
  std::optional<uint32_t> seed;
  bool fullscreen = false;
  int scale = 1;
  // --ai: the sides the computer plays ("axis", "allied", "both", "none");
  // empty when not given.
  std::string ai;
  std::optional<int> aiDelayMs;  // --ai-delay: the pause after each computer action
  std::string aiKind = "ai";     // --ai-kind: who plays the computer's sides
  std::string aiLevel = "normal";  // --ai-level: the level "ai" plays at
  // --selfplay N: N headless games between --axis and --allied (each a
  // controller kind: "ai", a level, "pass" or "random"), at most --turns
  // turns each.
  int selfPlayGames = 0;
  std::string axis = "ai", allied = "ai";
  int turns = 30;
  std::string record;  // --record: write every input taken to this file
  std::string replay;  // --replay: play this recording in the window, then go on live
  bool pbem = false;   // --pbem [FILE]: play by e-mail
  std::string pbemFile;  // the opponent's turn file to go on from
  std::string recordGame;  // --record-game: write the game record (its actions) to this file
  std::string playRecord;  // --play-record: play a game record headless and check it
  // Network play: --host [PORT] waits for the opponent, --join HOST[:PORT]
  // connects; --side is the host's side, --continue goes on with the host's
  // last network game.
  bool host = false;
  std::string join;    // the host's address
  std::optional<uint16_t> port;
  std::string side = "axis";
  bool resume = false;
  bool Networked() const { return host || !join.empty(); }
};

// False with a message in *error for an unknown option or a bad value.
bool ParseCommandLine(int argc, char** argv, CommandLine* out, std::string* error);
std::string UsageText();

}  // namespace ostrel
