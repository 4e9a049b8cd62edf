// The seam between the kit and the outside world: a real window (SDL2) or a
// script with a virtual clock. The kit owns the pages; a backend shows them
// and delivers input.
#pragma once

#include "platform/types.h"

namespace ostrel {

class Backend {
 public:
  virtual ~Backend() = default;
  // Read pending input into `in`. A window backend sleeps a few ms when
  // nothing happened, so polling loops do not burn a core.
  virtual void Pump(InputState& in) = 0;
  // Show `page` through `pal`, with the cursor composited on top.
  virtual void Present(const Page& page, const Palette& pal,
                       const CursorView& cursor) = 0;
  // Monotonic clock in seconds.
  virtual double Now() = 0;
  virtual void Beep() = 0;
  // Move the pointer (the program warps it, e.g. to open a menu).
  virtual void WarpMouse(InputState& in, int x, int y) = 0;
};

}  // namespace ostrel
