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
  // The program's clock in seconds: it moves only in Pump(), by a fixed
  // step a poll, so that a recorded game replays with the same readings.
  virtual double Now() = 0;
  // Sets the clock (a game taken over from a turn file goes on from its time).
  virtual void SetClock(double now) { (void)now; }
  // Polls at `speed` times the real time: only a window keeps real time.
  virtual void SetPace(double speed) { (void)speed; }
  virtual void Beep() = 0;
  // Move the pointer (the program warps it, e.g. to open a menu).
  virtual void WarpMouse(InputState& in, int x, int y) = 0;
};

}  // namespace ostrel
