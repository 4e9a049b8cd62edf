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
  // `steer`: the window's keys steer the replay (without it the live input
  // is not touched until the replay ends, as when it is a script).
  ReplayBackend(Backend& window, std::vector<ScriptStep> steps, bool steer = true);

  void Pump(InputState& in) override;
  void Present(const Page& page, const Palette& pal, const CursorView& cursor) override {
    window_.Present(page, pal, cursor);
  }
  double Now() override { return held_ ? heldNow_ : live_ ? window_.Now() : script_.Now(); }
  void SetClock(double now) override;
  void Beep() override { window_.Beep(); }
  void WarpMouse(InputState& in, int x, int y) override { window_.WarpMouse(in, x, y); }

  // The recording's own end of the program (its QUIT) is not carried out
  // while no live input came: true, and the game goes on live, then.
  bool TakeOverQuit();
  // Ends the replay here: the live input takes over. False when recorded
  // steps were left over.
  bool EndReplay();
  // While held, polls pass (1 ms each) without any input: the recording
  // starts later, where the game it was made in began recording.
  void Hold(bool held) { held_ = held; }
  bool Live() const { return live_; }
  double Speed() const { return speed_; }
  bool Paused() const { return paused_; }
  // Told when the replay's state changes: the speed, pause, or live.
  std::function<void(const std::string& note)> onNote;
  // Called instead of going live when the recording is used up, where the
  // end of the replay is to come from the program (it may throw).
  std::function<void()> onUsedUp;
  // Tells onNote the state now (at the start).
  void Announce();

 private:
  void Steer(const KeyPress& key);
  void GoLive();
  void Note();

  Backend& window_;
  ScriptBackend script_;
  InputState controls_;  // the window's input while the recording plays
  bool steer_ = true;
  bool held_ = false;
  double heldNow_ = 0;
  bool live_ = false;
  bool paused_ = false;
  double speed_ = 1;
};

}  // namespace ostrel
