// A backend with no window and no input: the program's own loops run on a
// virtual clock (one millisecond a poll), nothing is shown, no one answers.
// For runs that need the kit but no person, such as self-play.
#pragma once

#include "platform/backend.h"

namespace ostrel {

class HeadlessBackend : public Backend {
 public:
  void Pump(InputState&) override { now_ += 0.001; }
  void Present(const Page&, const Palette&, const CursorView&) override {}
  double Now() override { return now_; }
  void Beep() override {}
  void WarpMouse(InputState& in, int x, int y) override {
    in.mouseX = x;
    in.mouseY = y;
  }

 private:
  double now_ = 0;
};

}  // namespace ostrel
