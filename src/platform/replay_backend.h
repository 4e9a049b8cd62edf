// Plays a recording in the window: the recorded input reaches the program
// at the recorded polls, each poll lasting as long as it did (divided by the
// speed), while the window's own keys steer the replay: Space pauses and
// resumes, + and - play faster and slower. When the recording is used up the
// window's input takes over and the game goes on live.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/script_backend.h"

namespace ostrel {

class ReplayBackend : public Backend {
 public:
  ReplayBackend(Backend& window, std::vector<ScriptStep> steps);

  void Pump(InputState& in) override;
  void Present(const Page& page, const Palette& pal, const CursorView& cursor) override {
    window_.Present(page, pal, cursor);
  }
  double Now() override { return live_ ? window_.Now() : script_.Now(); }
  void SetClock(double now) override;
  void Beep() override { window_.Beep(); }
  void WarpMouse(InputState& in, int x, int y) override { window_.WarpMouse(in, x, y); }

  // The recording's own end of the program (its QUIT) is not carried out
  // while no live input came: true, and the game goes on live, then.
  bool TakeOverQuit();
  bool Live() const { return live_; }
  double Speed() const { return speed_; }
  bool Paused() const { return paused_; }
  // Told when the replay's state changes: the speed, pause, or live.
  std::function<void(const std::string& note)> onNote;
  // Tells onNote the state now (at the start).
  void Announce();

 private:
  void Steer(const KeyPress& key);
  void GoLive();
  void Note();

  Backend& window_;
  ScriptBackend script_;
  InputState controls_;  // the window's input while the recording plays
  bool live_ = false;
  bool paused_ = false;
  double speed_ = 1;
};

}  // namespace ostrel
