// Running the steps of a script against the program's polls.
#include "platform/script_backend.h"

#include <iostream>

#include "base/mouse_buttons.h"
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
    case ScriptStep::kWait:
      waitUntil_ = now_ + s.seconds;
      return true;
    case ScriptStep::kShot:
      if (onShot) onShot(s.path);
      return false;
    case ScriptStep::kDump:
      if (onDump) onDump(s.path);
      return false;
  }
  return false;
}

bool ScriptBackend::Taken(const ScriptStep& s, const InputState& in) const {
  if (s.kind == ScriptStep::kKey) return in.keys.empty();
  if (s.kind == ScriptStep::kWheel) return in.wheelX == 0 && in.wheelY == 0;
  if (s.kind == ScriptStep::kWait) return now_ >= waitUntil_;
  return in.buttonsSeen;
}

void ScriptBackend::GiveUp(const ScriptStep& s, InputState& in) {
  std::cerr << "script line " << s.line << ": \"" << s.text
            << "\" not taken by the program; skipped\n";
  if (s.kind == ScriptStep::kKey && !in.keys.empty()) in.keys.pop_back();
  if (s.kind == ScriptStep::kWheel) in.wheelY = 0;
}

void ScriptBackend::Pump(InputState& in) {
  // While the script waits, time passes faster per poll: the program's
  // loops see the seconds go by without thousands of polls.
  const bool idle = waiting_ && steps_[next_].kind == ScriptStep::kWait;
  now_ += idle ? kSecondsPerIdlePump : kSecondsPerPump;
  if (next_ >= steps_.size() && !(onEnd && onEnd() && next_ < steps_.size()))
    throw ProgramExit{0};
  while (next_ < steps_.size()) {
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
  }
}

}  // namespace ostrel
