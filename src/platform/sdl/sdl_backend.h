// The window backend: an SDL2 window showing the 800 x 600 page scaled with
// nearest-neighbour and letterboxed, F11 for fullscreen, the arrow cursor
// composited on top, the keyboard and mouse read into the kit's input state.
#pragma once

#include <memory>
#include <string>

#include "platform/backend.h"

namespace ostrel {

struct SdlOptions {
  int scale = 1;            // initial window size 800 scale x 600 scale
  bool fullscreen = false;  // start on the whole desktop
};

class SdlBackend : public Backend {
 public:
  // Opens the window. nullptr with a message for the player when it cannot.
  static std::unique_ptr<SdlBackend> Open(const SdlOptions& options, std::string* error);
  ~SdlBackend() override;
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  void Pump(InputState& in) override;
  void Present(const Page& page, const Palette& pal, const CursorView& cursor) override;
  // The program's clock: kLiveTickMs (platform/live_input.h) a poll, each
  // poll lasting that long in real time (divided by the pace).
  double Now() override;
  void SetClock(double now) override;
  // Polls at `speed` times the real time (a replay played faster or slower).
  void SetPace(double speed) override;
  // A note after the window's title ("Replay x2, paused"); empty for none.
  void SetTitleNote(const std::string& note);
  void Beep() override;
  void WarpMouse(InputState& in, int x, int y) override;

  struct Impl;

 private:
  explicit SdlBackend(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

}  // namespace ostrel
