/*
 * Passes each poll to an inner backend and writes the input changes it brought as script lines.
 * Between Begin and Finish, Pump compares a snapshot from before the inner poll with one from
 * after it, and writes only when the input or the tick length differs. Quiet polls are only
 * counted: the distance from lastPoll_ to poll_ becomes one wait line before the next change, or
 * at Finish. The stream belongs to the caller and must last until Finish.
 */
#include "platform/recording_backend.h"

#include <cmath>
#include <cstdio>

#include "base/key_codes.h"
#include "base/mouse_buttons.h"
#include "platform/script_backend.h"

namespace ostrel {

namespace {

const char* ButtonWord(int buttons) {
  if (buttons == kLeftButton) return "left";
  if (buttons == kRightButton) return "right";
  return "both";
}

constexpr struct {
  int bit;
  const char* name;
} kShiftNames[] = {{kShiftRightBit, "rshift"}, {kShiftLeftBit, "shift"}, {kCtrlBit, "ctrl"},
                  {kAltBit, "alt"}};

}  // namespace

void RecordingBackend::Begin(std::ostream* out) {
  out_ = out;
  // Zero means no tick length is known yet, so the first poll with a valid tick writes a tick line
  // and no wait.
  tickMs_ = 0;
  poll_ = 0;
  lastPoll_ = 0;
}

void RecordingBackend::Finish() {
  // Writes the quiet polls since the last change, so that the script lasts as long as the
  // recording did.
  if (out_ && tickMs_ > 0 && poll_ > lastPoll_) {
    WriteWait(tickMs_);
    out_->flush();
  }
  out_ = nullptr;
}

RecordingBackend::Seen RecordingBackend::Look(const InputState& in) {
  // The number of keys is enough to find new ones, since a poll only adds at the back.
  return Seen{in.mouseX, in.mouseY, in.buttons, in.shift, in.wheelX, in.wheelY,
              in.keys.size(), in.quitRequested};
}

void RecordingBackend::WriteWait(int tickMs) {
  // 250 quiet polls of 5 ms make 1250 ms, written as "wait 1.250".
  const long ms = (poll_ - lastPoll_) * tickMs;
  if (ms <= 0) return;
  char text[40];
  std::snprintf(text, sizeof text, "wait %ld.%03ld\n", ms / 1000, ms % 1000);
  *out_ << text;
}

void RecordingBackend::WriteNotches(const char* step, int notches) {
  // A step takes at most 100 notches.
  while (notches != 0) {
    // 250 notches are written as 100, 100 and 50; negative turns are split the same way.
    const int n = notches > 100 ? 100 : notches < -100 ? -100 : notches;
    *out_ << step << ' ' << n << '\n';
    notches -= n;
  }
}

void RecordingBackend::WriteChanges(const Seen& before, const InputState& after) {
  std::ostream& out = *out_;
  if (after.mouseX != before.x || after.mouseY != before.y)
    out << "move " << after.mouseX << ' ' << after.mouseY << '\n';
  for (const auto& s : kShiftNames) {
    const bool was = before.shift & s.bit, is = after.shift & s.bit;
    if (was != is) out << (is ? "hold " : "release ") << s.name << '\n';
  }
  // The line gives the whole new button state, not the change: letting go of the right button
  // while the left is held writes "down left".
  if (after.buttons != before.buttons) {
    if (after.buttons == kNoButton)
      out << "up\n";
    else
      out << "down " << ButtonWord(after.buttons) << '\n';
  }
  // Keys are added at the back of the buffer; the program takes them from
  // the front, but never during a poll.
  for (size_t i = before.keys; i < after.keys.size(); ++i)
    out << "key " << ScriptKeyName(after.keys[i]) << '\n';
  // The kit takes the wheel's notches (to zero), never during a poll.
  WriteNotches("wheel", after.wheelY - before.wheelY);
  WriteNotches("tilt", after.wheelX - before.wheelX);
  if (after.quitRequested && !before.quit) out << "close\n";
}

void RecordingBackend::Pump(InputState& in) {
  if (!out_) {
    inner_.Pump(in);
    return;
  }
  const Seen before = Look(in);
  const double clockBefore = inner_.Now();
  inner_.Pump(in);
  ++poll_;
  // The tick is measured from the inner clock. Rounding matters because a difference of doubles
  // can come out just under 5 ms.
  const int tick = int(std::lround((inner_.Now() - clockBefore) * 1000));
  const Seen after = Look(in);
  const bool changed = after.x != before.x || after.y != before.y ||
                       after.buttons != before.buttons || after.shift != before.shift ||
                       after.keys > before.keys || (after.quit && !before.quit) ||
                       after.wheelX != before.wheelX || after.wheelY != before.wheelY;
  // Returning without moving lastPoll_ leaves this poll to be counted in the next wait.
  if (!changed && tick == tickMs_) return;
  // The polls counted so far are timed with the old tick, so this must come before tickMs_
  // changes.
  if (tickMs_ > 0) WriteWait(tickMs_);
  if (tick != tickMs_ && tick >= 1 && tick <= ScriptBackend::kMaxTickMs) {
    *out_ << "tick " << tick << '\n';
    tickMs_ = tick;
  }
  WriteChanges(before, in);
  lastPoll_ = poll_;
  // Flushing at each change keeps the script complete up to here if the program ends abruptly.
  out_->flush();
}

}  // namespace ostrel
