// The page's backend: the 800 x 600 page drawn to the page's canvas (which
// the page scales to the window, nearest-neighbour, the aspect kept), the
// arrow cursor on a canvas of its own above it, the mouse, wheel and
// keyboard read from the page's events, the beep through Web Audio, and the
// program's clock carried by the page's animation frames: a poll that is
// ahead of the real time waits for the next frame, handing the page back
// to the browser (emscripten's ASYNCIFY), so the blocking poll loops of
// the program never block the page.
#pragma once

#include <memory>

#include "platform/backend.h"

namespace ostrel {

class WebBackend : public Backend {
 public:
  // Listens to the page's canvas (id "canvas") and document.
  WebBackend();
  ~WebBackend() override;
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  void Pump(InputState& in) override;
  void Present(const Page& page, const Palette& pal, const CursorView& cursor) override;
  // The program's clock: kLiveTickMs (platform/live_input.h) a poll, as in
  // the window.
  double Now() override;
  void SetClock(double now) override;
  void SetPace(double speed) override;
  void Beep() override;
  void WarpMouse(InputState& in, int x, int y) override;

  struct Impl;

 private:
  std::unique_ptr<Impl> impl_;
};

}  // namespace ostrel
