/*
 * Feeds the program from one of two sources. Until the script's steps are used up, each poll first
 * spends its time in the window, gathering steering keys in a separate input state, and then
 * advances the script, which fills the program's input. Going live happens once and is never
 * undone: the window takes over the script's clock, the pace returns to 1, and later polls go
 * straight to the window.
 */
#include "platform/replay_backend.h"

#include <cstdio>

#include "platform/program_exit.h"

namespace ostrel {

namespace {

constexpr double kMinSpeed = 1.0 / 8, kMaxSpeed = 32;

}  // namespace

ReplayBackend::ReplayBackend(Backend& window, std::vector<ScriptStep> steps)
    : window_(window), script_(std::move(steps)) {}

void ReplayBackend::SetClock(double now) {
  script_.SetClock(now);
  window_.SetClock(now);
}

void ReplayBackend::Note() {
  if (!onNote) return;
  if (live_) {
    onNote("");
    return;
  }
  char text[128];
  std::snprintf(text, sizeof text, "Replay x%g%s (Space pauses, + and - change the speed)",
                speed_, paused_ ? ", paused" : "");
  onNote(text);
}

void ReplayBackend::Steer(const KeyPress& key) {
  if (key.ascii == ' ') {
    paused_ = !paused_;
  } else if ((key.ascii == '+' || key.ascii == '=') && speed_ < kMaxSpeed) {
    speed_ *= 2;
  } else if (key.ascii == '-' && speed_ > kMinSpeed) {
    speed_ /= 2;
  } else {
    return;
  }
  window_.SetPace(speed_);
  Note();
}

void ReplayBackend::GoLive() {
  if (live_) return;
  live_ = true;
  paused_ = false;
  window_.SetClock(script_.Now());
  window_.SetPace(1);
  Note();
}

void ReplayBackend::Announce() { Note(); }

bool ReplayBackend::TakeOverQuit() {
  if (live_) return false;
  GoLive();
  return true;
}

void ReplayBackend::Pump(InputState& in) {
  // Tested before the script is polled, because polling a used-up script throws ProgramExit and
  // would end the program instead of going live.
  if (!live_ && script_.StepsDone() >= script_.StepCount()) GoLive();
  if (live_) {
    window_.Pump(in);
    return;
  }
  do {
    window_.Pump(controls_);  // one poll's time in the window, at the speed
    if (controls_.quitRequested) throw ProgramExit{0};
    while (!controls_.keys.empty()) {
      Steer(controls_.keys.front());
      controls_.keys.pop_front();
    }
    controls_.buttonsSeen = true;
  } while (paused_);
  script_.Pump(in);
}

}  // namespace ostrel
