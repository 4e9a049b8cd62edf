/*
 * Turns live events into InputState changes and advances the program's clock in fixed ticks.
 * StartPoll opens a poll and says whether events may be read. Press notes the clock, Release may
 * park its bit in heldRelease_, and a later StartPoll clears it once buttonsSeen is set or the
 * wait runs out.
 */
#include "platform/live_input.h"

#include <algorithm>

#include "platform/typed_keys.h"

namespace ostrel {

void LiveInput::MoveTo(InputState& in, int x, int y) {
  in.mouseX = std::clamp(x, 0, kScreenW - 1);
  in.mouseY = std::clamp(y, 0, kScreenH - 1);
}

void LiveInput::Press(InputState& in, int bit) {
  if (!bit) return;
  in.buttons |= bit;
  in.buttonsSeen = false;
  pressedAt_ = clock_;
}

bool LiveInput::Release(InputState& in, int bit) {
  if (!bit || !(in.buttons & bit)) return true;
  if (!in.buttonsSeen) {
    heldRelease_ |= bit;
    return false;
  }
  in.buttons &= ~bit;
  return true;
}

void LiveInput::Turn(InputState& in, int x, int y) {
  in.wheelX = std::clamp(in.wheelX + x, -kMaxNotches, kMaxNotches);
  in.wheelY = std::clamp(in.wheelY + y, -kMaxNotches, kMaxNotches);
}

void LiveInput::PushKey(InputState& in, KeyPress key) {
  // A full buffer drops the new key and keeps the older ones.
  if (in.keys.size() < kMaxKeys) in.keys.push_back(key);
}

void LiveInput::TypeText(InputState& in, const char* text) {
  for (const char* p = text; *p; ++p)
    if (const auto key = TypedPress(static_cast<unsigned char>(*p))) PushKey(in, *key);
}

bool LiveInput::StartPoll(InputState& in, double real) {
  clock_ += kLiveTickMs / 1000.0;
  // At pace 2 a 5 ms tick falls due after 2.5 ms of real time.
  due_ += kLiveTickMs / 1000.0 / pace_;
  // Lag beyond the limit is forgotten: at real time 10.0 a due time of 9.5 becomes 9.9.
  if (real - due_ > kMaxLagSeconds) due_ = real - kMaxLagSeconds;
  if (!heldRelease_) return true;
  if (!in.buttonsSeen && clock_ - pressedAt_ < kHoldReleaseSeconds) return false;
  in.buttons &= ~heldRelease_;
  heldRelease_ = 0;
  return true;
}

void LiveInput::SetPace(double speed, double real) {
  pace_ = std::clamp(speed, 1.0 / 16, 64.0);
  due_ = real;
}

}  // namespace ostrel
