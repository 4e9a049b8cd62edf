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
};

// False with a message in *error for an unknown option or a bad value.
bool ParseCommandLine(int argc, char** argv, CommandLine* out, std::string* error);
std::string UsageText();

}  // namespace ostrel
