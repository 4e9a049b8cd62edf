/*
 * Shows a fixed credits text in a dialog with a single OK button; the answer is dropped, since
 * there is nothing to choose.
 */
#include "commands/credits.h"

namespace ostrel {

void ShowCredits(Session& session) {
  session.player.ButtonDialog(
      {"      Invasion of Ostrel 1943  ",
       "       Version " OSTREL_VERSION " ",
       "   Made by the Ostrel 1943 developers",
       "   Free software for Linux desktops",
       "   Home: the project's repository",
       "",
       "     Built on SDL2, giflib and zlib",
       "     with nlohmann-json and the",
       "     console-data bitmap fonts",
       ""},
      {"  OK  "});
}

}  // namespace ostrel
