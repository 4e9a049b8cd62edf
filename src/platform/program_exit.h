// Thrown to end the program from deep inside a modal loop (a script or a
// replay ran out or its window was closed, the player chose QUIT in the
// end-of-game dialog, a play-by-e-mail turn was handed over). RunProgram
// (app/program.cpp) catches it, shuts down and returns `status`, which
// main() exits with.
#pragma once

namespace ostrel {

struct ProgramExit {
  int status = 0;
};

}  // namespace ostrel
