// The screen work shared by the two map pop-ups: the whole screen is kept
// in a store while they are open and put back when they close, and they
// draw on the page that is shown.
#pragma once

#include "platform/kit.h"

namespace ostrel {

class PopupScreen {
 public:
  explicit PopupScreen(Kit& kit);
  ~PopupScreen();
  PopupScreen(const PopupScreen&) = delete;
  PopupScreen& operator=(const PopupScreen&) = delete;

  // Puts the stored screen back (once); the destructor does it otherwise.
  void Restore();
  // Polls until no mouse button is held.
  void WaitRelease();
  // Polls once and returns the buttons of that poll.
  int PollButtons();

 private:
  Kit& kit_;
  int handle_ = 0;
  int drawPage_ = 0;
};

}  // namespace ostrel
