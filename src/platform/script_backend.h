// The script backend: no window; pointer, buttons, keys and the passing of
// time come from a script (script_parser.h), one step a line, on a virtual
// clock.
//
// Each step is seen by the program as a person's action would be: a pressed
// button stays down until the program has read the buttons, a key or a turn
// of the wheel waits until it is read or discarded.
//
// After a `tick MS` step (recordings start with one) the script is timed
// exactly instead: every poll is MS milliseconds on the clock, no step waits
// for the program to take it, and a `wait S` lets exactly S / MS polls pass.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/script_parser.h"

namespace ostrel {

class ScriptBackend : public Backend {
 public:
  // A blocking step the program does not take within this many polls is
  // reported and skipped.
  static constexpr long kMaxWaitPumps = 200000;
  static constexpr double kSecondsPerPump = 0.001;
  static constexpr double kSecondsPerIdlePump = 0.01;  // during a wait step
  static constexpr int kMaxTickMs = 1000;

  explicit ScriptBackend(std::vector<ScriptStep> steps)
      : steps_(std::move(steps)) {}

  // Advances the clock by one pump's time, then runs the steps that are due.
  // Throws ProgramExit{0} at the first pump after the last step was done.
  void Pump(InputState& in) override;
  void Present(const Page&, const Palette&, const CursorView&) override {
    ++presents_;
  }
  double Now() override { return now_; }
  // The clock reads `now` from here on (a turn file goes on from its clock).
  void SetClock(double now) override { now_ = now; }
  void Beep() override { ++beeps_; }
  void WarpMouse(InputState& in, int x, int y) override {
    in.mouseX = x;
    in.mouseY = y;
  }

  // Set by the program: write the page shown now / the game state.
  std::function<void(const std::string& path)> onShot, onDump;
  // Called when every step has been done, in the poll that did the last one
  // (and at the next poll again); it may Append() more steps and return true
  // to go on: they go on in that poll, as the same steps written in the
  // script would. Without it (or when it returns false) the program ends.
  std::function<bool()> onEnd;
  // Set by the program: while it returns true no step starts (the clock
  // goes on at a wait's pace), so that a network game's steps act on the
  // game under way, not on the wait for the opponent.
  std::function<bool()> hold;
  void Append(std::vector<ScriptStep> more) {
    steps_.insert(steps_.end(), more.begin(), more.end());
  }

  size_t StepsDone() const { return next_; }
  size_t StepCount() const { return steps_.size(); }
  // True once a `tick` step has made the timing exact.
  bool Exact() const { return tickMs_ > 0; }
  int Presents() const { return presents_; }
  int Beeps() const { return beeps_; }

 private:
  // Starts step `s`; true when it blocks until the program has taken it.
  bool Start(const ScriptStep& s, InputState& in);
  bool Taken(const ScriptStep& s, const InputState& in) const;
  void GiveUp(const ScriptStep& s, InputState& in);
  void EndOrGoOn();
  // One poll of exact timing.
  void PumpExact(InputState& in);
  void StartTick(const ScriptStep& s);

  std::vector<ScriptStep> steps_;
  size_t next_ = 0;       // the step to start, or the one being waited for
  bool waiting_ = false;  // steps_[next_] started and not yet taken
  long waitPumps_ = 0;
  double now_ = 0;
  double before_ = 0;     // the clock at the poll before
  double waitUntil_ = 0;  // the end of the wait step under way
  int tickMs_ = 0;        // exact timing: milliseconds a poll
  long poll_ = 0;         // polls so far
  long waitEndPoll_ = 0;  // exact timing: the poll that ends the wait
  int presents_ = 0, beeps_ = 0;
};

}  // namespace ostrel
