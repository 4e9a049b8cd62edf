// The frame every modal box draws in: the whole screen kept in a block and
// put back exactly, the 8x16 font, and drawing on the page the player sees.
#pragma once

#include "platform/kit.h"

namespace ostrel {

class ScreenSave {
 public:
  // Sets the clip to the whole screen and stores it in `handle`, or in a
  // block of its own (480,000 bytes) when handle is 0. Does not touch the
  // pointer: each caller hides and shows it in its own order.
  explicit ScreenSave(Kit& kit, int handle = 0);
  ~ScreenSave();
  ScreenSave(const ScreenSave&) = delete;
  ScreenSave& operator=(const ScreenSave&) = delete;

  // Puts the stored screen back at (0, 0).
  void Restore();

 private:
  Kit& kit_;
  int handle_;
  bool own_;
  int savedFont_;
  int savedDrawPage_;
};

}  // namespace ostrel
