// Thrown to end the program from deep inside a modal loop (the script ran
// out, or the player chose QUIT in the end-of-game dialog). main() catches
// it, shuts down and exits with `status`.
#pragma once

namespace ostrel {

struct ProgramExit {
  int status = 0;
};

}  // namespace ostrel
