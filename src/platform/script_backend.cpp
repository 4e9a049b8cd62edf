// Running the steps of a script against the program's polls.
#include "platform/script_backend.h"

#include <cmath>
#include <iostream>

#include "base/mouse_buttons.h"
#include "base/printable.h"
#include "platform/program_exit.h"

namespace ostrel {

bool ScriptBackend::Start(const ScriptStep& s, InputState& in) {
  switch (s.kind) {
    case ScriptStep::kMove:
      in.mouseX = s.x;
      in.mouseY = s.y;
      return false;
    case ScriptStep::kDown:
      in.buttons = s.buttons;
      in.buttonsSeen = false;
      return true;
    case ScriptStep::kUp:
      in.buttons = kNoButton;
      in.buttonsSeen = false;
      return true;
    case ScriptStep::kKey:
      in.keys.push_back(s.key);
      return true;
    case ScriptStep::kHold:
      in.shift |= s.shiftBit;
      return false;
    case ScriptStep::kRelease:
      in.shift &= ~s.shiftBit;
      return false;
    case ScriptStep::kWheel:
      in.wheelY += s.notches;
      return true;
    case ScriptStep::kTilt:
      in.wheelX += s.notches;
      return true;
    case ScriptStep::kWait:
      waitUntil_ = now_ + s.seconds;
      return true;
    case ScriptStep::kShot:
      if (onShot) onShot(s.path);
      return false;
    case ScriptStep::kDump:
      if (onDump) onDump(s.path);
      return false;
    case ScriptStep::kClose:
      in.quitRequested = true;
      return false;
    case ScriptStep::kTick:
      StartTick(s);
      return false;
  }
  return false;
}

// Exact timing from this poll on: the poll under way already counts at the
// new step, as it would have in the game that was recorded.
void ScriptBackend::StartTick(const ScriptStep& s) {
  tickMs_ = s.tickMs;
  now_ = before_ + tickMs_ / 1000.0;
}

bool ScriptBackend::Taken(const ScriptStep& s, const InputState& in) const {
  if (s.kind == ScriptStep::kKey) return in.keys.empty();
  if (s.kind == ScriptStep::kWheel || s.kind == ScriptStep::kTilt)
    return in.wheelX == 0 && in.wheelY == 0;
  if (s.kind == ScriptStep::kWait) return now_ >= waitUntil_;
  return in.buttonsSeen;
}

void ScriptBackend::GiveUp(const ScriptStep& s, InputState& in) {
  std::cerr << "script line " << s.line << ": \"" << Printable(s.text, 80)
            << "\" not taken by the program; skipped\n";
  if (s.kind == ScriptStep::kKey && !in.keys.empty()) in.keys.pop_back();
  if (s.kind == ScriptStep::kWheel) in.wheelY = 0;
  if (s.kind == ScriptStep::kTilt) in.wheelX = 0;
}

void ScriptBackend::EndOrGoOn() {
  if (next_ >= steps_.size() && !(onEnd && onEnd() && next_ < steps_.size()))
    throw ProgramExit{0};
}

void ScriptBackend::PumpExact(InputState& in) {
  while (next_ < steps_.size()) {
    const ScriptStep& s = steps_[next_];
    if (s.kind == ScriptStep::kWait) {
      if (!waiting_) {
        const long ms = std::lround(s.seconds * 1000);
        waitEndPoll_ = poll_ + (ms + tickMs_ - 1) / tickMs_;
        waiting_ = true;
      }
      if (poll_ < waitEndPoll_) return;
      waiting_ = false;
    } else {
      Start(s, in);
    }
    ++next_;
  }
}

void ScriptBackend::Pump(InputState& in) {
  before_ = now_;
  ++poll_;
  if (tickMs_ > 0) {
    now_ += tickMs_ / 1000.0;
    EndOrGoOn();
    PumpExact(in);
    return;
  }
  // While the script waits, time passes faster per poll: the program's
  // loops see the seconds go by without thousands of polls.
  const bool held = hold && !waiting_ && hold();
  const bool idle = held || (waiting_ && steps_[next_].kind == ScriptStep::kWait);
  now_ += idle ? kSecondsPerIdlePump : kSecondsPerPump;
  if (held) return;
  EndOrGoOn();
  for (;;) {
    // Used up in this poll: the steps onEnd gives go on in it, as they would
    // had they stood in the script from the start (a script written out of
    // them plays the same).
    if (next_ >= steps_.size() && !(onEnd && onEnd() && next_ < steps_.size())) return;
    const ScriptStep& s = steps_[next_];
    if (waiting_) {
      if (!Taken(s, in)) {
        if (s.kind == ScriptStep::kWait || ++waitPumps_ < kMaxWaitPumps) return;
        GiveUp(s, in);
      }
      waiting_ = false;
      ++next_;
      continue;
    }
    if (Start(s, in)) {
      waiting_ = true;
      waitPumps_ = 0;
      return;
    }
    ++next_;
    if (tickMs_ > 0) {
      PumpExact(in);
      return;
    }
  }
}

}  // namespace ostrel
