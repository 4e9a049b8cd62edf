// A kit for pixel and input tests: a backend with no window and a virtual
// clock, and a kit with the console fonts loaded.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "platform/backend.h"
#include "platform/console_fonts.h"
#include "platform/kit.h"

namespace ostrel::test {

// Counts what the kit asks of it; the test feeds input through the public
// fields (they are copied into the kit's state at the next poll).
class TestBackend : public Backend {
 public:
  void Pump(InputState& in) override {
    now += 0.001;
    ++pumps;
    if (onPump) onPump(in);
  }
  void Present(const Page& page, const Palette& pal,
               const CursorView& cursor) override {
    ++presents;
    lastPage = page;
    lastPalette = pal;
    lastCursor = cursor;
  }
  double Now() override { return now; }
  void SetClock(double t) override { now = t; }
  void Beep() override { ++beeps; }
  void WarpMouse(InputState& in, int x, int y) override {
    in.mouseX = x;
    in.mouseY = y;
  }

  double now = 0;
  int pumps = 0, presents = 0, beeps = 0;
  Page lastPage;
  Palette lastPalette{};
  CursorView lastCursor;
  // Called at every pump to change the input (push keys, press buttons).
  std::function<void(InputState&)> onPump;
};

// A kit on a TestBackend with the console fonts loaded (throws when the
// fonts are missing).
struct TestKit {
  TestBackend backend;
  Kit kit{backend};
  TestKit() {
    std::string error;
    if (!LoadConsoleFonts(kit, &error)) throw std::runtime_error(error);
  }
};

}  // namespace ostrel::test
